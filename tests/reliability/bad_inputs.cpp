#include "reliability/bad_inputs.h"

#include <utility>

namespace reliability {

namespace {

// Each class the gateways refuse, as the standalone host has them (it has
// no sparse arrays; the Octave table adds those).
std::vector<std::pair<const char*, ArgumentValue>> wrongClasses(const ArgumentValue& base) {
  return {{"single", asClass(base, mxSINGLE_CLASS)},   {"int32", asClass(base, mxINT32_CLASS)},
          {"uint8", asClass(base, mxUINT8_CLASS)},     {"logical", asClass(base, mxLOGICAL_CLASS)},
          {"char", asClass(base, mxCHAR_CLASS)},       {"cell", asClass(base, mxCELL_CLASS)},
          {"struct", asClass(base, mxSTRUCT_CLASS)},   {"complex", asComplex(base)}};
}

ArgumentValue filled(std::vector<size_t> extents) {
  size_t count = 1;
  for (size_t extent : extents) count *= extent;
  return ArgumentValue{mxDOUBLE_CLASS, false, std::move(extents), std::vector<double>(count, 0.5)};
}

std::vector<std::pair<const char*, ArgumentValue>> wrongShapes(Shape shape,
                                                               const ArgumentValue& base) {
  switch (shape) {
    case Shape::Scalar:
      return {{"row", filled({1, 2})},
              {"column", filled({2, 1})},
              {"matrix", filled({2, 2})},
              {"3-D", filled({1, 1, 2})}};
    case Shape::Column:
      return {{"row", filled({1, 3})}, {"matrix", filled({2, 2})}, {"3-D", filled({2, 1, 2})}};
    case Shape::Matrix: {
      std::vector<size_t> extents = base.extents;
      extents.push_back(2);
      return {{"3-D", filled(extents)}};
    }
  }
  return {};
}

bool emptyIsValid(Shape shape, const char* variant) {
  return shape == Shape::Matrix || (shape == Shape::Column && std::string(variant) == "0x1");
}

}  // namespace

std::vector<BadInput> badInputs(const ModuleEntry& entry) {
  const CallCase& base = entry.cases.front();
  std::vector<BadInput> inputs;
  for (int position = 0; position < int(entry.arguments.size()); ++position) {
    const Shape shape = entry.arguments[size_t(position)].shape;
    const ArgumentValue& own = base.arguments[size_t(position)];
    for (auto& variant : wrongClasses(own)) {
      inputs.push_back({position, variant.first, std::move(variant.second), false});
    }
    for (auto& variant : wrongShapes(shape, own)) {
      inputs.push_back({position, variant.first, std::move(variant.second), false});
    }
    const std::pair<const char*, std::vector<size_t>> empties[] = {
        {"0x0", {0, 0}}, {"0x1", {0, 1}}, {"1x0", {1, 0}}, {"0x5", {0, 5}}};
    for (const auto& empty : empties) {
      inputs.push_back({position, empty.first, filled(empty.second), emptyIsValid(shape, empty.first)});
    }
    if (shape == Shape::Scalar) {
      for (const SpecialScalar& special : specialScalars()) {
        inputs.push_back({position, special.variant, scalar(special.value), true});
      }
    }
  }
  return inputs;
}

}  // namespace reliability
