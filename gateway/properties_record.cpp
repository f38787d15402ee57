/*
 * Assembles a nested 1x1 struct from a module's definition and its table of resolved calls. The
 * containers are created first, the entry-point struct is filled by field number, and the table
 * then becomes a struct array with one element per row. Field numbers are positions in the name
 * lists, so list and calls must change together.
 */
#include "gateway/properties_record.h"

#include <string>

#include "runtime/hosts/marshalling.h"
#include "runtime/hosts/struct_building.h"

namespace {

// "[E]" and the entry-point file with forward slashes.
std::string entryContext(const char* entryPointFile) {
  // On a path like statespace\sv_draw.cpp this gives "[E]statespace/sv_draw.cpp".
  std::string context = std::string("[E]") + entryPointFile;
  for (char& c : context) {
    if (c == '\\') c = '/';
  }
  return context;
}

mxArray* timeStamp(uint32_T value) {
  mxArray* stamp = emlrtCreateNumericMatrix(1, 1, mxUINT32_CLASS, mxREAL);
  *static_cast<uint32_T*>(mxGetData(stamp)) = value;
  return stamp;
}

// Fills every element, each field in the record's order.
void fillResolvedFunctions(mxArray* array, const ResolvedFunction* rows, size_t count,
                           const std::string& entry) {
  for (size_t k = 0; k < count; ++k) {
    const ResolvedFunction& row = rows[k];
    const int32_T index = int32_T(k);
    // Only a context that is exactly "[E]" is replaced; any other text is written as it stands.
    const bool fromEntry = std::string(row.context) == "[E]";
    emlrtAddField(array, emlrtCreateString(fromEntry ? entry.c_str() : row.context), "context",
                  index);
    emlrtAddField(array, emlrtCreateString(row.name), "name", index);
    emlrtAddField(array, emlrtCreateString(row.dominantType), "dominantType", index);
    emlrtAddField(array, emlrtCreateString(row.resolved), "resolved", index);
    emlrtAddField(array, timeStamp(row.fileTimeLo), "fileTimeLo", index);
    // The table holds low words only, so both high-word fields are written as 0.
    emlrtAddField(array, timeStamp(0), "fileTimeHi", index);
    emlrtAddField(array, timeStamp(row.mFileTimeLo), "mFileTimeLo", index);
    emlrtAddField(array, timeStamp(0), "mFileTimeHi", index);
    emlrtAddField(array, emlrtCreateCellMatrix(0, 1), "rhs", index);
    emlrtAddField(array, emlrtCreateCellMatrix(0, 1), "lhs", index);
  }
}

}  // namespace

mxArray* buildPropertiesRecord(const ModuleDefinition& definition, const ResolvedFunction* rows,
                               size_t count, const char* entryPointFile) {
  const char* topFields[] = {"Version", "ResolvedFunctions", "EntryPoints", "CoverageInfo"};
  const char* entryFields[] = {"Name", "NumberOfInputs", "NumberOfOutputs", "ConstantInputs"};
  mxArray* record = mxCreateStructMatrix(1, 1, 4, topFields);
  mxArray* entryPoints = mxCreateStructMatrix(1, 1, 4, entryFields);
  // Logical arrays start out all false, so no input is marked constant.
  mxArray* constantInputs = mxCreateLogicalMatrix(1, mwSize(definition.inputCount));
  mxSetFieldByNumber(entryPoints, 0, 0, mxCreateString(definition.word));
  mxSetFieldByNumber(entryPoints, 0, 1, mxCreateDoubleScalar(definition.inputCount));
  mxSetFieldByNumber(entryPoints, 0, 2, mxCreateDoubleScalar(definition.outputCount));
  mxSetFieldByNumber(entryPoints, 0, 3, constantInputs);
  mxSetFieldByNumber(record, 0, 0, mxCreateString("8.5.0.197613 (R2015a)"));

  const mxArray* resolved = nullptr;
  // The array starts without fields; the emlrtAddField calls create them, so their order sets the
  // field order.
  emlrtAssign(&resolved, emlrtCreateStructMatrix(int32_T(count), 1, 0, nullptr));
  mxArray* array = const_cast<mxArray*>(resolved);
  const std::string entry = entryContext(entryPointFile);
  fillResolvedFunctions(array, rows, count, entry);
  emlrtNameCapturePostProcessR2013b(&resolved);
  mxSetFieldByNumber(record, 0, 1, array);
  // mxSetFieldByNumber stores the pointer without copying, so the record now owns the nested
  // struct and it must not be destroyed separately.
  mxSetFieldByNumber(record, 0, 2, entryPoints);
  return record;
}
