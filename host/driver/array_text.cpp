/*
 * Turns text literals into double arrays and arrays back into printable text. Parsing peels
 * trailing transpose quotes, then tries reshape, zeros/ones, a plain number and a bracketed matrix
 * in that order; reshape calls back into the same parser for its inner literal. Bad brackets,
 * sizes and extents throw std::invalid_argument. Printing chooses a form by class and recurses
 * through struct fields. Storage is column-major throughout, while text is read and written row by
 * row.
 */
#include "array_text.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mexhost {

namespace {

// Rows split at ';' and cells at blanks or commas, so "1,2;3 4" gives {1,2} and {3,4}. Blank rows
// are dropped, so a trailing ';' adds nothing.
std::vector<std::vector<double>> parseRows(const std::string& body) {
  std::vector<std::vector<double>> rows;
  std::stringstream rowStream(body);
  std::string rowText;
  while (std::getline(rowStream, rowText, ';')) {
    for (char& c : rowText) {
      if (c == ',') c = ' ';
    }
    std::stringstream cells(rowText);
    std::vector<double> row;
    std::string token;
    while (cells >> token) row.push_back(parseNumber(token));
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

size_t parseExtent(const std::string& part) {
  const double n = parseNumber(part);
  // The test is written as a negation so that NaN, which fails every comparison, is rejected too.
  // The upper limit turns away infinity and keeps the conversion to size_t in range.
  if (!(n >= 0 && n == std::floor(n) && n < 1e9)) throw std::invalid_argument("not a size: " + part);
  return size_t(n);
}

// The size of "zeros(m,n)" or "ones(m,n)" with its fill value, or false.
bool parseFilled(const std::string& text, size_t& rows, size_t& columns, double& fill) {
  for (const auto& [name, value] : {std::pair{"zeros(", 0.0}, std::pair{"ones(", 1.0}}) {
    const std::string prefix = name;
    if (text.compare(0, prefix.size(), prefix) != 0) continue;
    if (text.back() != ')') throw std::invalid_argument("unclosed size: " + text);
    // For "zeros(2,3)" the prefix takes 6 of 10 characters and the bracket 1, which leaves the 3
    // characters "2,3".
    const std::string inside = text.substr(prefix.size(), text.size() - prefix.size() - 1);
    const size_t comma = inside.find(',');
    if (comma == std::string::npos) throw std::invalid_argument("two sizes needed: " + text);
    rows = parseExtent(inside.substr(0, comma));
    columns = parseExtent(inside.substr(comma + 1));
    fill = value;
    return true;
  }
  return false;
}

// Declared ahead because this function and parseReshaped call each other.
mxArray* parseUntransposed(const std::string& text);

// "reshape(LITERAL, d1, d2, ...)": the literal's elements, column-major, as
// an array of those extents; null when the text is no reshape.
mxArray* parseReshaped(const std::string& text) {
  const std::string prefix = "reshape(";
  if (text.compare(0, prefix.size(), prefix) != 0) return nullptr;
  if (text.back() != ')') throw std::invalid_argument("unclosed reshape: " + text);
  const std::string inside = text.substr(prefix.size(), text.size() - prefix.size() - 1);
  // The literal ends at the first comma after its closing bracket.
  const size_t close = inside.front() == '[' ? inside.find(']') : 0;
  // Commas inside the brackets must not end the literal: in "[1,2,3],1,3" the bracket closes at 6
  // and the comma found is at 7. A missing bracket carries npos into comma, so the next check
  // catches both errors.
  const size_t comma = close == std::string::npos ? close : inside.find(',', close);
  if (comma == std::string::npos) throw std::invalid_argument("extents needed: " + text);
  mxArray* source = parseUntransposed(inside.substr(0, comma));
  std::vector<size_t> extents;
  std::stringstream rest(inside.substr(comma + 1));
  for (std::string part; std::getline(rest, part, ',');) {
    const size_t first = part.find_first_not_of(' ');
    const size_t last = part.find_last_not_of(' ');
    extents.push_back(parseExtent(first == std::string::npos ? part : part.substr(first, last - first + 1)));
  }
  size_t count = 1;
  for (size_t extent : extents) count *= extent;
  if (extents.size() < 2 || count != mxGetNumberOfElements(source)) {
    mxDestroyArray(source);
    throw std::invalid_argument("extents do not hold the elements: " + text);
  }
  mxArray* array = mxCreateNumericArray(extents.size(), extents.data(), mxDOUBLE_CLASS, mxREAL);
  // Both arrays are column-major, so a straight copy keeps the element order:
  // reshape([1,2;3,4],1,4) gives 1 3 2 4.
  for (size_t k = 0; k < count; ++k) mxGetPr(array)[k] = mxGetPr(source)[k];
  mxDestroyArray(source);
  return array;
}

// Consumes its argument: the input is destroyed and the caller owns the new array. mxGetN
// multiplies all extents after the first, so a 2x3x4 array comes back as 12x2.
mxArray* transposed(mxArray* array) {
  const size_t rows = mxGetM(array);
  const size_t columns = mxGetN(array);
  mxArray* result = mxCreateDoubleMatrix(columns, rows, mxREAL);
  const double* from = mxGetPr(array);
  double* to = mxGetPr(result);
  for (size_t r = 0; r < rows; ++r) {
    // In a 2x3 array the element at row 0, column 1 moves from index 2 to index 1.
    for (size_t c = 0; c < columns; ++c) to[c + r * columns] = from[r + c * rows];
  }
  mxDestroyArray(array);
  return result;
}

mxArray* parseUntransposed(const std::string& text) {
  size_t rows = 0;
  size_t columns = 0;
  double fill = 0.0;
  // The named forms must be tried before the scalar branch, which takes any text that does not
  // open with '['.
  if (mxArray* reshaped = parseReshaped(text)) return reshaped;
  if (parseFilled(text, rows, columns, fill)) {
    mxArray* array = mxCreateDoubleMatrix(rows, columns, mxREAL);
    for (size_t k = 0; k < rows * columns; ++k) mxGetPr(array)[k] = fill;
    return array;
  }
  if (text.empty() || text.front() != '[') return mxCreateDoubleScalar(parseNumber(text));
  if (text.back() != ']') throw std::invalid_argument("unclosed matrix: " + text);
  // For "[]" the body is empty, no rows are parsed and the result is 0x0.
  std::vector<std::vector<double>> parsed = parseRows(text.substr(1, text.size() - 2));
  columns = parsed.empty() ? 0 : parsed.front().size();
  for (const auto& row : parsed) {
    if (row.size() != columns) throw std::invalid_argument("rows of unequal length: " + text);
  }
  mxArray* array = mxCreateDoubleMatrix(parsed.size(), columns, mxREAL);
  double* data = mxGetPr(array);
  for (size_t r = 0; r < parsed.size(); ++r) {
    for (size_t c = 0; c < columns; ++c) data[r + c * parsed.size()] = parsed[r][c];
  }
  return array;
}

}  // namespace

mxArray* parseDoubleArray(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == '\'') --end;
  mxArray* array = parseUntransposed(text.substr(0, end));
  // One transpose per quote, so two quotes restore a matrix.
  for (size_t k = end; k < text.size(); ++k) array = transposed(array);
  return array;
}

// Complex and non-double arrays show only their size and class, and a single element prints
// without a size line. Extents beyond the second are folded into the columns, so a 2x3x4 array
// prints as 2x12.
std::string formatArray(const std::string& name, const mxArray* array, Digits digits) {
  std::ostringstream out;
  size_t rows = mxGetM(array);
  size_t columns = mxGetN(array);
  if (!mxIsDouble(array) || mxIsComplex(array)) {
    out << name << " = [" << rows << "x" << columns << " " << mxGetClassName(array) << "]\n";
    return out.str();
  }
  const double* data = mxGetPr(array);
  if (rows * columns == 1) {
    out << name << " = " << formatNumber(data[0], digits) << "\n";
    return out.str();
  }
  out << name << " = [" << rows << "x" << columns << " double]\n";
  // The column test keeps a 3x0 array from printing three blank lines after its size line.
  for (size_t r = 0; r < rows && columns > 0; ++r) {
    out << " ";
    for (size_t c = 0; c < columns; ++c) out << "  " << formatNumber(data[r + c * rows], digits);
    out << "\n";
  }
  return out.str();
}

std::string formatValue(const std::string& name, const mxArray* array) {
  // A struct field that was never set comes back as null from mxGetFieldByNumber and ends here.
  if (array == nullptr) return name + " = []\n";
  std::ostringstream out;
  const size_t count = mxGetNumberOfElements(array);
  switch (mxGetClassID(array)) {
    case mxSTRUCT_CLASS:
      for (size_t k = 0; k < count; ++k) {
        // Elements are numbered from 1, as in s(1).x and s(2).x; a lone element keeps the bare
        // name.
        std::string element = count == 1 ? name : name + "(" + std::to_string(k + 1) + ")";
        for (int f = 0; f < mxGetNumberOfFields(array); ++f) {
          out << formatValue(element + "." + mxGetFieldNameByNumber(array, f),
                             mxGetFieldByNumber(array, k, f));
        }
      }
      // With no elements the loop prints nothing, so the size is shown instead.
      if (count == 0) out << name << " = [" << mxGetM(array) << "x" << mxGetN(array) << " struct]\n";
      return out.str();
    case mxCHAR_CLASS: {
      char* text = mxArrayToString(array);
      out << name << " = '" << text << "'\n";
      // mxArrayToString allocates the text, which must be freed once it is in the stream.
      mxFree(text);
      return out.str();
    }
    case mxCELL_CLASS:
      out << name << " = {" << mxGetM(array) << "x" << mxGetN(array) << " cell}\n";
      return out.str();
    case mxLOGICAL_CLASS: {
      const auto* values = static_cast<const mxLogical*>(mxGetData(array));
      out << name << " = [";
      // Values go out on one line in storage order, whatever the array's extents.
      for (size_t k = 0; k < count; ++k) out << (k ? " " : "") << (values[k] ? "true" : "false");
      out << "]\n";
      return out.str();
    }
    case mxUINT32_CLASS:
      // Only the first element is shown; an empty array prints 0 without its data being read.
      out << name << " = " << (count ? *static_cast<const uint32_t*>(mxGetData(array)) : 0u)
          << "\n";
      return out.str();
    default:
      // Numeric classes without a case of their own, such as int32, also come here and get just
      // the size and class line.
      return formatArray(name, array, Digits::Decimal);
  }
}

}  // namespace mexhost
