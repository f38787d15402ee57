// Inputs are borrowed: each record points at the host's storage and does
// not own it. Results are handed over: each output array takes the storage
// the kernel grew. No element is copied either way.
#include "gateway/module_template.h"
#include "runtime/call_arena.h"
#include "runtime/heap_reference_stack.h"
#include "runtime/marshalling.h"
#include "runtime/memory.h"

static_assert(CallArena::kMaxResults >= KernelArguments::kMaxOutputs,
              "the arena knows every result of a call");

namespace {

uint32_T dimensionCountOf(ArgumentShape shape) {
  switch (shape) {
    case ArgumentShape::Scalar: return 0;
    case ArgumentShape::Column: return 1;
    case ArgumentShape::Matrix: return 2;
  }
  return 2;
}

void importArray(const CallFrame* frame, const InputSpec& argument, const mxArray* input,
                 emxDynArray_real_T* record) {
  const mxArray* alias = emlrtAlias(input);
  const ArgumentLabel label{argument.name, nullptr};
  const int32_T unbounded[2] = {-1, -1};
  const boolean_T variable[2] = {true, true};
  int32_T extents[2] = {0, 0};
  uint32_T dimensionCount = dimensionCountOf(argument.shape);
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

const mxArray* exportMatrix(emxDynArray_real_T* record) {
  const int32_T empty[2] = {0, 0};
  mxArray* array = emlrtCreateNumericArray(2, empty, mxDOUBLE_CLASS, mxREAL);
  // An empty array may hold a block of its own (Octave's do). mxSetData
  // does not release it, so it is released here before the kernel's
  // storage takes its place.
  mxFree(mxGetData(array));
  mxSetData(array, record->data);
  emlrtSetDimensions(array, record->size, 2);
  const mxArray* result = nullptr;
  emlrtAssign(&result, array);
  return result;
}

}  // namespace

void unmarshalAndRun(ModuleInstance& module, const mxArray* const inputs[], int wanted,
                     const mxArray* outputs[]) {
  const ModuleDefinition& definition = module.definition;
  CallFrame frame{nullptr, module.rootTLS, nullptr};
  emlrtHeapReferenceStackEnterFcnR2012b(&frame);

  // Records in creation order: dynamic inputs, then matrix results.
  emxDynArray_real_T* records[KernelArguments::kMaxInputs + KernelArguments::kMaxOutputs] = {};
  int recordCount = 0;
  KernelArguments arguments{};
  for (int k = 0; k < definition.inputCount; ++k) {
    if (definition.inputs[k].shape == ArgumentShape::Scalar) continue;
    int32_T dimensions = definition.inputs[k].shape == ArgumentShape::Column ? 1 : 2;
    emxInit_real_T(&frame, &records[recordCount], dimensions, &definition.creationSite, true);
    arguments.arrays[k] = records[recordCount++];
  }
  if (definition.resultKind == ResultKind::Matrix) {
    CallArena* arena = openCallArena();
    for (int k = 0; k < definition.outputCount; ++k) {
      emxInit_real_T(&frame, &records[recordCount], 2, &definition.creationSite, true);
      arguments.results[k] = records[recordCount++];
      if (arena != nullptr && k < wanted) arenaHandOver(arena, arguments.results[k]);
    }
  }

  for (int k = 0; k < definition.inputCount; ++k) {
    const InputSpec& argument = definition.inputs[k];
    if (argument.shape == ArgumentShape::Scalar) {
      arguments.scalars[k] = importScalar(&frame, argument, inputs[k]);
    } else {
      importArray(&frame, argument, inputs[k], const_cast<emxDynArray_real_T*>(arguments.arrays[k]));
    }
  }

  definition.invoke(&frame, arguments);

  // Results nobody asked for were computed all the same and are released
  // with their storage, before the host copies the others.
  const int firstUnwanted = recordCount - (definition.outputCount - wanted);
  for (int k = recordCount - 1; k >= firstUnwanted; --k) emxFree_real_T(&records[k]);

  if (definition.resultKind == ResultKind::Scalar) {
    emlrtAssign(&outputs[0], emlrtCreateDoubleScalar(arguments.scalarResult));
  } else {
    admitHandOver(&frame, wanted);
    for (int k = 0; k < wanted; ++k) outputs[k] = exportMatrix(arguments.results[k]);
  }

  // Inputs never owned their storage; exported results no longer do.
  for (int k = firstUnwanted - 1; k >= 0; --k) {
    records[k]->ownsData = false;
    emxFree_real_T(&records[k]);
  }
  emlrtHeapReferenceStackLeaveFcnR2012b(&frame);
}
