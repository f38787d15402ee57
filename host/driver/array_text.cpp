#include "array_text.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace mexhost {

namespace {

double parseNumber(const std::string& token) {
  if (token == "Inf" || token == "inf") return mxGetInf();
  if (token == "-Inf" || token == "-inf") return -mxGetInf();
  if (token == "NaN" || token == "nan") return mxGetNaN();
  char* end = nullptr;
  double value = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0') throw std::invalid_argument("not a number: " + token);
  return value;
}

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

std::string formatNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

mxArray* parseDoubleArray(const std::string& text) {
  if (text.empty() || text.front() != '[') return mxCreateDoubleScalar(parseNumber(text));
  if (text.back() != ']') throw std::invalid_argument("unclosed matrix: " + text);
  std::vector<std::vector<double>> rows = parseRows(text.substr(1, text.size() - 2));
  size_t columns = rows.empty() ? 0 : rows.front().size();
  for (const auto& row : rows) {
    if (row.size() != columns) throw std::invalid_argument("rows of unequal length: " + text);
  }
  mxArray* array = mxCreateDoubleMatrix(rows.size(), columns, mxREAL);
  double* data = mxGetPr(array);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < columns; ++c) data[r + c * rows.size()] = rows[r][c];
  }
  return array;
}

std::string formatArray(const std::string& name, const mxArray* array) {
  std::ostringstream out;
  size_t rows = mxGetM(array);
  size_t columns = mxGetN(array);
  if (!mxIsDouble(array) || mxIsComplex(array)) {
    out << name << " = [" << rows << "x" << columns << " " << mxGetClassName(array) << "]\n";
    return out.str();
  }
  const double* data = mxGetPr(array);
  if (rows * columns == 1) {
    out << name << " = " << formatNumber(data[0]) << "\n";
    return out.str();
  }
  out << name << " = [" << rows << "x" << columns << " double]\n";
  for (size_t r = 0; r < rows; ++r) {
    out << " ";
    for (size_t c = 0; c < columns; ++c) out << "  " << formatNumber(data[r + c * rows]);
    out << "\n";
  }
  return out.str();
}

std::string formatValue(const std::string& name, const mxArray* array) {
  if (array == nullptr) return name + " = []\n";
  std::ostringstream out;
  const size_t count = mxGetNumberOfElements(array);
  switch (mxGetClassID(array)) {
    case mxSTRUCT_CLASS:
      for (size_t k = 0; k < count; ++k) {
        std::string element = count == 1 ? name : name + "(" + std::to_string(k + 1) + ")";
        for (int f = 0; f < mxGetNumberOfFields(array); ++f) {
          out << formatValue(element + "." + mxGetFieldNameByNumber(array, f),
                             mxGetFieldByNumber(array, k, f));
        }
      }
      if (count == 0) out << name << " = [" << mxGetM(array) << "x" << mxGetN(array) << " struct]\n";
      return out.str();
    case mxCHAR_CLASS: {
      char* text = mxArrayToString(array);
      out << name << " = '" << text << "'\n";
      mxFree(text);
      return out.str();
    }
    case mxCELL_CLASS:
      out << name << " = {" << mxGetM(array) << "x" << mxGetN(array) << " cell}\n";
      return out.str();
    case mxLOGICAL_CLASS: {
      const auto* values = static_cast<const mxLogical*>(mxGetData(array));
      out << name << " = [";
      for (size_t k = 0; k < count; ++k) out << (k ? " " : "") << (values[k] ? "true" : "false");
      out << "]\n";
      return out.str();
    }
    case mxUINT32_CLASS:
      out << name << " = " << (count ? *static_cast<const uint32_t*>(mxGetData(array)) : 0u)
          << "\n";
      return out.str();
    default:
      return formatArray(name, array);
  }
}

}  // namespace mexhost
