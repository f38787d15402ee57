// Inputs are borrowed: each record points at the host's storage and does
// not own it. Results are handed over: each output array takes the storage
// the kernel grew. No element is copied either way.
#include "gateway/module_template.h"
#include "runtime/storage/call_arena.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/hosts/marshalling.h"
#include "runtime/storage/dynamic_storage.h"

static_assert(CallArena::kMaxResults >= KernelArguments::kMaxOutputs,
              "the arena knows every result of a call");

namespace {

// The extents of an input's record; 0 for a scalar, which has none.
int32_T dimensionCountOf(const InputSpec& argument) {
  switch (argument.shape) {
    case ArgumentShape::Scalar: return 0;
    case ArgumentShape::Column: return 1;
    case ArgumentShape::Matrix: return 2;
    case ArgumentShape::Array: return argument.dimensions;
  }
  return 2;
}

void importArray(const CallFrame* frame, const InputSpec& argument, const mxArray* input,
                 emxDynArray_real_T* record) {
  const mxArray* alias = emlrtAlias(input);
  const ArgumentLabel label{argument.name, nullptr};
  const int32_T unbounded[kMaxArgumentDimensions] = {-1, -1, -1, -1, -1, -1, -1, -1};
  const boolean_T variable[kMaxArgumentDimensions] = {true, true, true, true,
                                                      true, true, true, true};
  int32_T extents[kMaxArgumentDimensions] = {};
  const uint32_T dimensionCount = uint32_T(dimensionCountOf(argument));
  emlrtCheckVsBuiltInR2012b(frame, &label, alias, "double", false, dimensionCount, unbounded,
                            variable, extents);
  int32_T count = 1;
  for (uint32_T k = 0; k < dimensionCount; ++k) {
    record->size[k] = extents[k];
    count *= extents[k];
  }
  record->capacity = count;
  record->data = static_cast<real_T*>(mxGetData(alias));
  record->ownsData = false;
  emlrtDestroyArray(&alias);
}

real_T importScalar(const CallFrame* frame, const InputSpec& argument, const mxArray* input) {
  const mxArray* aliasP = emlrtAliasP(input);
  const mxArray* alias = emlrtAlias(aliasP);
  const ArgumentLabel label{argument.name, nullptr};
  emlrtCheckBuiltInR2012b(frame, &label, alias, "double", false, 0U, nullptr);
  real_T value = *static_cast<const real_T*>(mxGetData(alias));
  emlrtDestroyArray(&alias);
  emlrtDestroyArray(&aliasP);
  return value;
}

const mxArray* exportArray(emxDynArray_real_T* record) {
  const int32_T empty[2] = {0, 0};
  mxArray* array = emlrtCreateNumericArray(2, empty, mxDOUBLE_CLASS, mxREAL);
  // An empty array may hold a block of its own (Octave's do). mxSetData
  // does not release it, so it is released here before the kernel's
  // storage takes its place.
  mxFree(mxGetData(array));
  mxSetData(array, record->data);
  emlrtSetDimensions(array, record->size, record->numDims);
  const mxArray* result = nullptr;
  emlrtAssign(&result, array);
  return result;
}

}  // namespace

int requiredInputCount(const ModuleDefinition& definition) {
  for (int k = 0; k < definition.inputCount; ++k) {
    if (definition.inputs[k].optional) return k;
  }
  return definition.inputCount;
}

ResultSpec resultSpec(const ModuleDefinition& definition, int k) {
  switch (definition.resultKind) {
    case ResultKind::Scalar: return ResultSpec{ArgumentShape::Scalar, 0};
    case ResultKind::Matrix: return ResultSpec{ArgumentShape::Matrix, 2};
    case ResultKind::Listed: break;
  }
  return definition.results[k];
}

void unmarshalAndRun(ModuleInstance& module, const mxArray* const inputs[], int wanted,
                     const mxArray* outputs[]) {
  const ModuleDefinition& definition = module.definition;
  CallFrame frame{nullptr, module.rootTLS, nullptr};
  emlrtHeapReferenceStackEnterFcnR2012b(&frame);

  // Records in creation order: dynamic inputs, then array results.
  emxDynArray_real_T* records[KernelArguments::kMaxInputs + KernelArguments::kMaxOutputs] = {};
  // Whether a record's storage is not the call's to free: borrowed, or
  // handed over.
  bool borrowedOrHandedOver[KernelArguments::kMaxInputs + KernelArguments::kMaxOutputs] = {};
  int recordCount = 0;
  KernelArguments arguments{};
  for (int k = 0; k < definition.inputCount; ++k) {
    const InputSpec& argument = definition.inputs[k];
    if (argument.shape == ArgumentShape::Scalar) continue;
    emxInit_real_T(&frame, &records[recordCount], dimensionCountOf(argument),
                   &definition.creationSite, true);
    arguments.arrays[k] = records[recordCount];
    borrowedOrHandedOver[recordCount++] = true;
  }
  CallArena* arena = nullptr;
  for (int k = 0; k < definition.outputCount; ++k) {
    const ResultSpec result = resultSpec(definition, k);
    if (result.shape == ArgumentShape::Scalar) continue;
    if (arena == nullptr) arena = openCallArena();
    emxInit_real_T(&frame, &records[recordCount], result.dimensions, &definition.creationSite,
                   true);
    arguments.results[k] = records[recordCount];
    borrowedOrHandedOver[recordCount++] = k < wanted;
    if (arena != nullptr && k < wanted) arenaHandOver(arena, arguments.results[k]);
  }

  for (int k = 0; k < definition.inputCount; ++k) {
    const InputSpec& argument = definition.inputs[k];
    arguments.present[k] = inputs[k] != nullptr;
    if (argument.shape == ArgumentShape::Scalar) {
      arguments.scalars[k] =
          inputs[k] == nullptr ? argument.defaultValue : importScalar(&frame, argument, inputs[k]);
    } else if (inputs[k] != nullptr) {
      importArray(&frame, argument, inputs[k], const_cast<emxDynArray_real_T*>(arguments.arrays[k]));
    }
  }

  definition.invoke(&frame, arguments);

  // Results nobody asked for were computed all the same and are released
  // with their storage, before the host copies the others.
  for (int k = recordCount - 1; k >= 0; --k) {
    if (!borrowedOrHandedOver[k]) emxFree_real_T(&records[k]);
  }
  int arrayResults = 0;
  for (int k = 0; k < wanted; ++k) arrayResults += arguments.results[k] != nullptr ? 1 : 0;
  if (arrayResults > 0) admitHandOver(&frame, arrayResults);

  for (int k = 0; k < wanted; ++k) {
    if (arguments.results[k] == nullptr) {
      emlrtAssign(&outputs[k], emlrtCreateDoubleScalar(arguments.scalarResults[k]));
    } else {
      outputs[k] = exportArray(arguments.results[k]);
    }
  }

  // Inputs never owned their storage; exported results no longer do.
  for (int k = recordCount - 1; k >= 0; --k) {
    if (!borrowedOrHandedOver[k]) continue;
    records[k]->ownsData = false;
    emxFree_real_T(&records[k]);
  }
  emlrtHeapReferenceStackLeaveFcnR2012b(&frame);
}
