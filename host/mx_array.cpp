// Arrays of the standalone host: numeric, logical, char, struct and cell,
// column-major, with separate real and imaginary storage.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host_state.h"

// Builds, copies, queries and frees the array objects behind the mx* C functions. The creation
// functions go through newArray, which charges the creation, allocates storage and reports the new
// array to the host; mxDestroyArray undoes this for an array and its children. Plain values live
// in real and imag, while struct and cell arrays own child arrays through elements, where null
// marks an unset slot. dims holds at least two extents, which mxGetM and mxGetN rely on. A
// struct's slot positions depend on the size of fields, so fields and elements must change
// together.
struct mxArray_tag {
  mxClassID classId = mxDOUBLE_CLASS;
  bool complex = false;
  std::vector<mwSize> dims{0, 0};
  std::vector<int> legacyDims;       // dims for the legacy mxGetDimensions
  void* real = nullptr;
  void* imag = nullptr;
  std::vector<std::string> fields;   // struct arrays
  std::vector<mxArray*> elements;    // struct: numel x fields; cell: numel
};

namespace {

size_t elementSize(mxClassID classId) {
  switch (classId) {
    case mxDOUBLE_CLASS: case mxINT64_CLASS: case mxUINT64_CLASS: return 8;
    case mxSINGLE_CLASS: case mxINT32_CLASS: case mxUINT32_CLASS: return 4;
    case mxINT16_CLASS: case mxUINT16_CLASS: case mxCHAR_CLASS: return 2;
    case mxINT8_CLASS: case mxUINT8_CLASS: case mxLOGICAL_CLASS: return 1;
    // Cell and struct arrays end up here: their contents are child pointers in elements, so their
    // data block is requested with zero bytes.
    default: return 0;
  }
}

// One zero extent makes the whole count zero; {2, 3, 4} gives 24.
size_t countOf(const std::vector<mwSize>& dims) {
  size_t count = 1;
  for (mwSize d : dims) count *= d;
  return count;
}

// Drops trailing singleton extents beyond the second, as MATLAB does.
std::vector<mwSize> normalised(const mwSize* extents, mwSize count) {
  // {5} becomes 5x1, {2, 3, 1, 1} becomes 2x3, and {2, 1, 3} stays as it is because its last
  // extent is not 1. A count of zero gives 0x1.
  std::vector<mwSize> dims(extents, extents + count);
  while (dims.size() < 2) dims.push_back(dims.empty() ? 0 : 1);
  while (dims.size() > 2 && dims.back() == 1) dims.pop_back();
  return dims;
}

// Even an empty array gets a block of its own, as Octave's do: code that
// replaces an array's storage without releasing the old block leaks it
// visibly here, as it would leak it there.
void* storageFor(mxClassID classId, size_t count) {
  size_t bytes = elementSize(classId) * count;
  void* storage = mexhost::allocate(bytes, true, false);
  if (storage == nullptr) mexhost::raise("MATLAB:nomem", "Out of memory.");
  return storage;
}

mxArray* newArray(mxClassID classId, std::vector<mwSize> dims, bool complex) {
  // The charge comes before the first allocation, so nothing is half built at this point.
  mexhost::chargeArrayCreation();
  auto* array = new mxArray_tag;
  array->classId = classId;
  array->dims = std::move(dims);
  array->complex = complex;
  size_t count = countOf(array->dims);
  array->real = storageFor(classId, count);
  if (complex) array->imag = storageFor(classId, count);
  // Only cells get their slots here. A struct's slot count also depends on its fields, which are
  // not known yet, so mxCreateStructMatrix sizes them afterwards.
  if (classId == mxCELL_CLASS) array->elements.assign(count, nullptr);
  mexhost::noteArrayCreated(array);
  return array;
}

// Slots are grouped by element: with 3 fields, field 1 of element 2 is slot 2 * 3 + 1 = 7. Both
// indices are zero-based and unchecked, so callers must pass them in range. The result is a
// reference so that setters can replace the pointer in place.
mxArray*& fieldSlot(const mxArray* array, mwIndex element, int field) {
  return const_cast<mxArray*>(array)->elements[element * array->fields.size() + size_t(field)];
}

}  // namespace

const int* mexhost::legacyExtents(const mxArray* array) {
  auto* writable = const_cast<mxArray*>(array);
  // The int copy is rebuilt from dims on each call, so it follows mxSetDimensions. The returned
  // pointer belongs to the array and may go stale at the next call or when the array is destroyed.
  writable->legacyDims.assign(array->dims.begin(), array->dims.end());
  return writable->legacyDims.data();
}

extern "C" {

double mxGetNaN(void) { return __builtin_nan(""); }
double mxGetInf(void) { return __builtin_inf(); }

mxArray* mxCreateNumericArray(mwSize dimensionCount, const mwSize* extents, mxClassID classId,
                              mxComplexity complexity) {
  return newArray(classId, normalised(extents, dimensionCount), complexity == mxCOMPLEX);
}

mxArray* mxCreateNumericMatrix(mwSize rows, mwSize columns, mxClassID classId,
                               mxComplexity complexity) {
  return newArray(classId, {rows, columns}, complexity == mxCOMPLEX);
}

mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity) {
  return mxCreateNumericMatrix(rows, columns, mxDOUBLE_CLASS, complexity);
}

mxArray* mxCreateDoubleScalar(double value) {
  mxArray* array = mxCreateDoubleMatrix(1, 1, mxREAL);
  *static_cast<double*>(array->real) = value;
  return array;
}

mxArray* mxCreateLogicalMatrix(mwSize rows, mwSize columns) {
  return newArray(mxLOGICAL_CLASS, {rows, columns}, false);
}

mxArray* mxCreateCharArray(mwSize dimensionCount, const mwSize* extents) {
  return newArray(mxCHAR_CLASS, normalised(extents, dimensionCount), false);
}

mxArray* mxCreateString(const char* text) {
  size_t length = std::strlen(text);
  // Empty text gives a 0x0 array and "abc" a 1x3 one. No terminator is stored; the length is
  // carried by the dimensions.
  mxArray* array = newArray(mxCHAR_CLASS, {mwSize(length == 0 ? 0 : 1), length}, false);
  auto* chars = static_cast<mxChar*>(array->real);
  // Going through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9 rather than 0xFFE9
  // where char is signed.
  for (size_t k = 0; k < length; ++k) chars[k] = mxChar(static_cast<unsigned char>(text[k]));
  return array;
}

mxArray* mxCreateStructMatrix(mwSize rows, mwSize columns, int fieldCount,
                              const char** fieldNames) {
  mxArray* array = newArray(mxSTRUCT_CLASS, {rows, columns}, false);
  for (int k = 0; k < fieldCount; ++k) array->fields.emplace_back(fieldNames[k]);
  // One null slot per element and field: a 2x1 struct with 3 fields gets 6. This is the layout
  // fieldSlot indexes.
  array->elements.assign(rows * columns * size_t(fieldCount), nullptr);
  return array;
}

mxArray* mxCreateCellMatrix(mwSize rows, mwSize columns) {
  return newArray(mxCELL_CLASS, {rows, columns}, false);
}

mxArray* mxDuplicateArray(const mxArray* source) {
  mxArray* copy = newArray(source->classId, source->dims, source->complex);
  size_t bytes = elementSize(source->classId) * countOf(source->dims);
  // The copy has blocks of its own, so later writes to either array leave the other alone. The
  // null test covers a source whose data pointer was set to null through mxSetData.
  if (bytes != 0 && source->real != nullptr) std::memcpy(copy->real, source->real, bytes);
  if (bytes != 0 && source->imag != nullptr) std::memcpy(copy->imag, source->imag, bytes);
  copy->fields = source->fields;
  copy->elements.assign(source->elements.size(), nullptr);
  for (size_t k = 0; k < source->elements.size(); ++k) {
    // Children are duplicated recursively, so the copy shares none of them with the source; unset
    // slots stay null.
    if (source->elements[k] != nullptr) copy->elements[k] = mxDuplicateArray(source->elements[k]);
  }
  return copy;
}

void mxDestroyArray(mxArray* array) {
  if (array == nullptr) return;
  // Destroying a container destroys everything stored in it, so a child must not be destroyed
  // separately while it is still in a slot. The null check above lets unset slots pass.
  for (mxArray* element : array->elements) mxDestroyArray(element);
  mexhost::release(array->real);
  mexhost::release(array->imag);
  mexhost::noteArrayDestroyed(array);
  delete array;
}

mxClassID mxGetClassID(const mxArray* array) { return array->classId; }

const char* mxGetClassName(const mxArray* array) {
  switch (array->classId) {
    case mxCELL_CLASS: return "cell";
    case mxSTRUCT_CLASS: return "struct";
    case mxLOGICAL_CLASS: return "logical";
    case mxCHAR_CLASS: return "char";
    case mxDOUBLE_CLASS: return "double";
    case mxSINGLE_CLASS: return "single";
    case mxINT8_CLASS: return "int8";
    case mxUINT8_CLASS: return "uint8";
    case mxINT16_CLASS: return "int16";
    case mxUINT16_CLASS: return "uint16";
    case mxINT32_CLASS: return "int32";
    case mxUINT32_CLASS: return "uint32";
    case mxINT64_CLASS: return "int64";
    case mxUINT64_CLASS: return "uint64";
    case mxFUNCTION_CLASS: return "function_handle";
    default: return "unknown";
  }
}

bool mxIsDouble(const mxArray* array) { return array->classId == mxDOUBLE_CLASS; }
bool mxIsComplex(const mxArray* array) { return array->complex; }
bool mxIsSparse(const mxArray* array) { (void)array; return false; }
bool mxIsChar(const mxArray* array) { return array->classId == mxCHAR_CLASS; }
bool mxIsStruct(const mxArray* array) { return array->classId == mxSTRUCT_CLASS; }
bool mxIsCell(const mxArray* array) { return array->classId == mxCELL_CLASS; }
bool mxIsLogical(const mxArray* array) { return array->classId == mxLOGICAL_CLASS; }

mwSize mxGetNumberOfDimensions(const mxArray* array) { return array->dims.size(); }
// Points into the array itself, so the pointer must not be used after mxSetDimensions replaces
// dims or the array is destroyed.
const mwSize* mxGetDimensions(const mxArray* array) { return array->dims.data(); }

int mxSetDimensions(mxArray* array, const mwSize* extents, mwSize count) {
  // Only the shape changes: neither the data block nor the child slots are resized. The caller
  // must keep the element count within the existing storage or supply a matching block with
  // mxSetData.
  array->dims = normalised(extents, count);
  return 0;
}

size_t mxGetM(const mxArray* array) { return array->dims[0]; }

size_t mxGetN(const mxArray* array) {
  size_t columns = 1;
  // All extents after the first are folded together, so a 2x3x4 array reports 12 columns and M
  // times N still equals the element count.
  for (size_t k = 1; k < array->dims.size(); ++k) columns *= array->dims[k];
  return columns;
}

size_t mxGetNumberOfElements(const mxArray* array) { return countOf(array->dims); }
size_t mxGetElementSize(const mxArray* array) { return elementSize(array->classId); }

void* mxGetData(const mxArray* array) { return array->real; }

// The array takes ownership of `storage`, which came from mxMalloc/mxCalloc.
// As in MATLAB, the block it held before stays the caller's to release.
void mxSetData(mxArray* array, void* storage) { array->real = storage; }

// The cast does not look at the class, so callers must know that the array holds doubles. mxGetPi
// returns null for an array created as real.
double* mxGetPr(const mxArray* array) { return static_cast<double*>(array->real); }
double* mxGetPi(const mxArray* array) { return static_cast<double*>(array->imag); }
mxChar* mxGetChars(const mxArray* array) { return static_cast<mxChar*>(array->real); }

char* mxArrayToString(const mxArray* array) {
  if (array->classId != mxCHAR_CLASS) return nullptr;
  size_t count = countOf(array->dims);
  // One byte more than the character count leaves room for the terminator.
  auto* text = static_cast<char*>(mexhost::allocate(count + 1, true, false));
  const auto* chars = static_cast<const mxChar*>(array->real);
  // Characters are taken in column-major order, so a matrix comes out column by column, and each
  // keeps only its low byte.
  for (size_t k = 0; k < count; ++k) text[k] = char(chars[k]);
  return text;
}

int mxGetNumberOfFields(const mxArray* array) { return int(array->fields.size()); }

const char* mxGetFieldNameByNumber(const mxArray* array, int field) {
  return field >= 0 && size_t(field) < array->fields.size() ? array->fields[size_t(field)].c_str()
                                                            : nullptr;
}

int mxGetFieldNumber(const mxArray* array, const char* name) {
  for (size_t k = 0; k < array->fields.size(); ++k) {
    if (array->fields[k] == name) return int(k);
  }
  return -1;
}

// Appends a field to every element, keeping element-major order.
int mxAddField(mxArray* array, const char* name) {
  int existing = mxGetFieldNumber(array, name);
  if (existing >= 0) return existing;
  size_t oldFields = array->fields.size();
  size_t count = countOf(array->dims);
  std::vector<mxArray*> grown(count * (oldFields + 1), nullptr);
  for (size_t e = 0; e < count; ++e) {
    // The wider stride moves every element after the first: with two fields, a0 b0 a1 b1 becomes
    // a0 b0 null a1 b1 null, so a1 goes from slot 2 to slot 3.
    for (size_t f = 0; f < oldFields; ++f) grown[e * (oldFields + 1) + f] = array->elements[e * oldFields + f];
  }
  array->elements = std::move(grown);
  array->fields.emplace_back(name);
  // The old field count is the zero-based number of the field just appended.
  return int(oldFields);
}

mxArray* mxGetFieldByNumber(const mxArray* array, mwIndex element, int field) {
  return fieldSlot(array, element, field);
}

void mxSetFieldByNumber(mxArray* array, mwIndex element, int field, mxArray* value) {
  mxArray*& slot = fieldSlot(array, element, field);
  // The previous value is destroyed unless it is the one being stored again; without the
  // comparison the slot would be left holding a freed array. Passing null clears the slot.
  if (slot != value) mxDestroyArray(slot);
  slot = value;
  if (value != nullptr) mexhost::noteArrayAdopted(value);
}

mxArray* mxGetField(const mxArray* array, mwIndex element, const char* name) {
  int field = mxGetFieldNumber(array, name);
  // Null means either that no field has this name or that the field is unset for this element. A
  // non-null result is still owned by the struct.
  return field < 0 ? nullptr : fieldSlot(array, element, field);
}

void mxSetField(mxArray* array, mwIndex element, const char* name, mxArray* value) {
  int field = mxGetFieldNumber(array, name);
  // A missing field is added to every element first. This replaces the elements vector, so the
  // slot must be looked up afterwards, as mxSetFieldByNumber does.
  if (field < 0) field = mxAddField(array, name);
  mxSetFieldByNumber(array, element, field, value);
}

mxArray* mxGetCell(const mxArray* array, mwIndex element) { return array->elements[element]; }

void mxSetCell(mxArray* array, mwIndex element, mxArray* value) {
  if (array->elements[element] != value) mxDestroyArray(array->elements[element]);
  array->elements[element] = value;
  // The cell now owns the value, and mxDestroyArray will free it along with the cell.
  if (value != nullptr) mexhost::noteArrayAdopted(value);
}

}  // extern "C"
