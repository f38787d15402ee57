// Every module's function-properties record, called by name through the
// standalone host's driver.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "array_text.h"
#include "gateway/properties_record.h"
#include "support/module_harness.h"

namespace {

// Loads each listed module afresh, calls its exported `emlrtMexFcnProperties` and checks the
// record it returns against a table row. The rows in `kModules` drive one parameterised test, and
// the small helpers turn mxArray fields into strings and lists that can be compared. Modules fall
// into two kinds: generated ones are checked by the order in which resolved names first appear,
// tree modules row by row against the included call table. The test destroys each record it gets,
// then compares the host's live allocation count with the one taken at the start.
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> names;
  // Extraction skips runs of white space, so an empty list gives no names.
  std::stringstream in(list);
  std::string name;
  while (in >> name) names.push_back(name);
  return names;
}

// The names each module's resolved calls go to, in order of first appearance.
const char* const kTilmarNames =
    "length mrdivide rdivide coder.internal.isBuiltInNumeric eml_scalexp_compatible eml_div "
    "coder.internal.div eye coder.internal.narginchk floor eml_scalar_floor "
    "eml_assert_valid_size_arg isinf eml_is_integer_class intmax eml_switch_helper intmin "
    "coder.internal.indexIntRelop eml_float_model eml_index_class eml_int_forloop_overflow_check "
    "isfi isnumerictype sum sumprod process_sumprod_inputs coder.internal.constNonSingletonDim "
    "eml_scalar_eg coder.internal.scalarEg isequal eml_isequal_core combine_vector_elements abs "
    "eml_scalar_abs mean";

// Adjacent literals are joined with nothing between them, so each line but the last must end in a
// space or two names would merge into one. The order counts too, because the list is compared as a
// whole.
const char* const kForecastNames =
    "length sum sumprod coder.internal.isBuiltInNumeric process_sumprod_inputs "
    "coder.internal.narginchk floor eml_scalar_floor coder.internal.constNonSingletonDim "
    "eml_scalar_eg coder.internal.scalarEg isequal eml_isequal_core combine_vector_elements "
    "eml_int_forloop_overflow_check isfi isnumerictype intmax eml_switch_helper intmin abs "
    "eml_scalar_abs mean rdivide eml_scalexp_compatible eml_div coder.internal.div";

const char* const kTilmarnNames =
    "eye coder.internal.narginchk floor coder.internal.isBuiltInNumeric eml_scalar_floor "
    "eml_assert_valid_size_arg isinf eml_is_integer_class intmax eml_switch_helper intmin "
    "coder.internal.indexIntRelop eml_float_model eml_index_class eml_int_forloop_overflow_check "
    "isfi isnumerictype eml_mtimes_helper eml_scalar_eg coder.internal.scalarEg eml_xgemm "
    "coder.internal.blas.inline coder.internal.blas.xgemm coder.internal.blas.use_refblas "
    "coder.internal.blas.threshold coder.internal.refblas.xgemm coder.internal.indexMinus "
    "coder.internal.indexTimes coder.internal.indexPlus coder.internal.blas.int "
    "coder.internal.blas.size_ptr coder.internal.c_cast";

const char* const kRootsNames =
    "length mrdivide rdivide coder.internal.isBuiltInNumeric eml_scalexp_compatible eml_div "
    "coder.internal.div roots eml_index_class eml_int_forloop_overflow_check isfi isnumerictype "
    "intmax eml_switch_helper intmin isfinite isinf isnan eml_error eml_index_minus "
    "coder.internal.indexMinus eml_index_plus coder.internal.indexPlus abs eml_scalar_abs eig "
    "eml_scalar_eg coder.internal.scalarEg eml_xgeev eml_lapack_xgeev eml_matlab_zggev realmin "
    "eml_realmin eml_float_model sqrt eml_scalar_sqrt eps eml_is_float_class eml_eps "
    "eml_matlab_zlangeM eml_dlapy2 eml_guarded_nan eml_matlab_zlascl eml_mtimes_helper "
    "eml_matlab_zggbal eml_matlab_zgghrd eml_matlab_zlartg fix eml_scalar_fix mpower ismatrix "
    "power eml_scalexp_alloc coder.internal.scalexpAlloc coder.internal.scalexpAllocNoCheck floor "
    "eml_scalar_floor eml_zrot_rows coder.internal.conjtimes eml_zrot_cols eml_matlab_zhgeqz "
    "eml_matlab_zlanhs eml_index_times coder.internal.indexTimes mod eml_guarded_inf realmax "
    "eml_realmax eml_scalar_hypot isequal eml_isequal_core coder.internal.narginchk eml_warning max "
    "eml_min_or_max eml_const_nonsingleton_dim coder.internal.constNonSingletonDim eml_relop";

// A module written in the tree has its call graph written once, in the
// table its gateway includes; the record must carry exactly those rows
// (the site-words walk holds the table against the sources).
const ResolvedFunction kTvvarStabilityCalls[] = {
#include "gateway/resolved_functions/tvvar.inc"
};
// Shared by tvvar_irf and tvvar_irf_evolving, so a changed row alters what is expected of both.
const ResolvedFunction kTvvarResponseCalls[] = {
#include "gateway/resolved_functions/tvvar_responses.inc"
};
const ResolvedFunction kTvvarForecastCalls[] = {
#include "gateway/resolved_functions/tvvar_forecast.inc"
};
const ResolvedFunction kTvpDrawPathCalls[] = {
#include "gateway/resolved_functions/tvp_draw_path.inc"
};

struct ModuleRecord {
  // Serves as the module's file to load, the entry-point name expected in the record and the
  // suffix of the test's name.
  const char* word;
  int inputs;
  int outputs;
  // Counts rows, not distinct names: tilmarn has 50 rows, but its list holds only 32 names because
  // a function may be resolved more than once.
  size_t resolvedCount;
  // A generated module's resolved names, in order of first appearance.
  const char* names;
  // The entry-point source of a module written in the tree, whose resolved
  // calls go to tree files too, and its table of them; null for a
  // generated module.
  const char* treeEntry = nullptr;
  // When set, the record is compared row by row with this table and `names` is not read.
  const ResolvedFunction* calls = nullptr;
};

// Taking the table by reference to array lets the compiler deduce `count`, so the expected number
// of rows follows the .inc file without being written here. Only the pointer is kept, so the table
// must outlive the record, as the namespace-scope arrays do.
template <size_t count>
ModuleRecord treeModule(const char* word, int inputs, int outputs, const char* entry,
                        const ResolvedFunction (&calls)[count]) {
  return {word, inputs, outputs, count, "", entry, calls};
}

// Generated modules stop after the names, which leaves `treeEntry` and `calls` at their null
// defaults. Tree modules go through `treeModule()`, which fills in both.
const ModuleRecord kModules[] = {
    {"orvane", 2, 1, 187, kRootsNames},
    {"orvanen", 2, 1, 187, kRootsNames},
    {"tilmar", 2, 2, 56, kTilmarNames},
    {"tilmarn", 4, 3, 50, kTilmarnNames},
    {"vendrik", 5, 1, 36, kForecastNames},
    {"vendrikn", 5, 1, 36, kForecastNames},
    treeModule("tvvar_maxmod", 2, 2, "tvvar/tvvar_maxmod.cpp", kTvvarStabilityCalls),
    treeModule("tvvar_stable", 3, 2, "tvvar/tvvar_stable.cpp", kTvvarStabilityCalls),
    treeModule("tvvar_irf", 4, 1, "tvvar/tvvar_irf.cpp", kTvvarResponseCalls),
    treeModule("tvvar_irf_evolving", 4, 1, "tvvar/tvvar_irf_evolving.cpp", kTvvarResponseCalls),
    treeModule("tvvar_forecast", 5, 1, "tvvar/tvvar_forecast.cpp", kTvvarForecastCalls),
    treeModule("tvp_draw_path", 9, 4, "statespace/tvp_draw_path.cpp", kTvpDrawPathCalls),
};

// Whether `file` is a toolbox file, or for a module of the tree a source
// file of the tree.
bool isResolvedFile(const std::string& file, const ModuleRecord& module) {
  if (module.treeEntry != nullptr) {
    // `rfind` with position 0 can match only at the start, so this is a prefix test that does not
    // search the rest of the path.
    return file.rfind("[ILXE]tvvar/", 0) == 0 || file.rfind("[ILXE]eigenvalues/", 0) == 0 ||
           file.rfind("[ILXE]statespace/", 0) == 0;
  }
  return file.rfind("[ILXE]$matlabroot$/toolbox/", 0) == 0 ||
         file.rfind("[ILXPE]$matlabroot$/toolbox/", 0) == 0;
}

// A missing or non-char field gives a marker text, so the comparison fails with a readable message
// instead of the test reading through a null pointer.
std::string text(const mxArray* array) {
  if (array == nullptr || !mxIsChar(array)) return "<not text>";
  char* chars = mxArrayToString(array);
  std::string result(chars);
  // `mxArrayToString` allocates the copy, and the caller has to free it; left alive, it would
  // upset the allocation count.
  mxFree(chars);
  return result;
}

std::vector<std::string> fieldNames(const mxArray* array) {
  std::vector<std::string> names;
  for (int f = 0; f < mxGetNumberOfFields(array); ++f) {
    names.emplace_back(mxGetFieldNameByNumber(array, f));
  }
  return names;
}

bool isUint32Scalar(const mxArray* array) {
  return array != nullptr && mxGetClassID(array) == mxUINT32_CLASS &&
         mxGetNumberOfElements(array) == 1;
}

class PropertiesRecord : public ::testing::TestWithParam<ModuleRecord> {};

TEST_P(PropertiesRecord, DescribesTheModule) {
  const ModuleRecord& expected = GetParam();
  // Taken before the module is loaded and compared while it is still loaded, so anything that
  // loading leaves allocated counts as well.
  const int64_t live = mexhostLiveAllocations();
  // A fresh load: the record needs no earlier call of the module.
  mexhost::ModuleFile module(testing_support::modulePath(expected.word));
  auto properties = module.function<mxArray* (*)()>("emlrtMexFcnProperties");
  ASSERT_NE(nullptr, properties);
  mxArray* record = properties();

  // Comparing whole vectors fixes the number and order of the fields as well as their names.
  EXPECT_EQ((std::vector<std::string>{"Version", "ResolvedFunctions", "EntryPoints", "CoverageInfo"}),
            fieldNames(record));
  EXPECT_EQ("8.5.0.197613 (R2015a)", text(mxGetField(record, 0, "Version")));
  // `mxGetField` gives null for an unknown field and for an unset one alike; the field list above
  // shows that this one exists and is merely unset.
  EXPECT_EQ(nullptr, mxGetField(record, 0, "CoverageInfo"));

  const mxArray* entry = mxGetField(record, 0, "EntryPoints");
  EXPECT_EQ((std::vector<std::string>{"Name", "NumberOfInputs", "NumberOfOutputs", "ConstantInputs"}),
            fieldNames(entry));
  EXPECT_EQ(expected.word, text(mxGetField(entry, 0, "Name")));
  EXPECT_EQ(expected.inputs, *mxGetPr(mxGetField(entry, 0, "NumberOfInputs")));
  EXPECT_EQ(expected.outputs, *mxGetPr(mxGetField(entry, 0, "NumberOfOutputs")));
  const mxArray* constant = mxGetField(entry, 0, "ConstantInputs");
  // This and the column count are assertions that end the test, because the loop below reads the
  // data as `mxLogical`, one element per input.
  ASSERT_TRUE(mxIsLogical(constant));
  EXPECT_EQ(1u, mxGetM(constant));
  ASSERT_EQ(size_t(expected.inputs), mxGetN(constant));
  for (int k = 0; k < expected.inputs; ++k) EXPECT_FALSE(static_cast<mxLogical*>(mxGetData(constant))[k]);

  // A tree module's record is held against its table of resolved calls.
  EXPECT_TRUE(expected.treeEntry == nullptr || expected.calls != nullptr)
      << expected.word << ": list a module of the tree with treeModule() and its table";
  const mxArray* resolved = mxGetField(record, 0, "ResolvedFunctions");
  // Ends the test on a mismatch, since the loop below indexes the rows up to the expected count.
  ASSERT_EQ(expected.resolvedCount, mxGetM(resolved));
  EXPECT_EQ(1u, mxGetN(resolved));
  EXPECT_EQ((std::vector<std::string>{"context", "name", "dominantType", "resolved", "fileTimeLo",
                                      "fileTimeHi", "mFileTimeLo", "mFileTimeHi", "rhs", "lhs"}),
            fieldNames(resolved));
  // For example "[E]tvvar/tvvar_irf.cpp" for a tree module and "[E]C:/tvp/models/tilmarn.m" for a
  // generated one.
  const std::string entryFile =
      expected.treeEntry != nullptr ? std::string("[E]") + expected.treeEntry
                                    : std::string("[E]C:/tvp/models/") + expected.word + ".m";
  std::vector<std::string> firstAppearance;
  for (size_t k = 0; k < expected.resolvedCount; ++k) {
    const std::string context = text(mxGetField(resolved, k, "context"));
    const std::string name = text(mxGetField(resolved, k, "name"));
    const std::string file = text(mxGetField(resolved, k, "resolved"));
    // The caller may be the entry point itself or another resolved file. The called file below may
    // not be the entry point, and it alone is barred from containing '!'.
    EXPECT_TRUE(context == entryFile || isResolvedFile(context, expected)) << context;
    EXPECT_TRUE(isResolvedFile(file, expected) && file.find('!') == std::string::npos) << file;
    for (const char* stamp : {"fileTimeLo", "fileTimeHi", "mFileTimeLo", "mFileTimeHi"}) {
      EXPECT_TRUE(isUint32Scalar(mxGetField(resolved, k, stamp))) << stamp;
    }
    // Of the four stamps only this one has its value fixed; the others are checked just for type
    // and size.
    EXPECT_EQ(0u, *static_cast<uint32_t*>(mxGetData(mxGetField(resolved, k, "fileTimeHi"))));
    for (const char* cell : {"rhs", "lhs"}) {
      const mxArray* value = mxGetField(resolved, k, cell);
      EXPECT_TRUE(mxIsCell(value) && mxGetM(value) == 0 && mxGetN(value) == 1) << cell;
    }
    if (expected.calls != nullptr) {
      const ResolvedFunction& call = expected.calls[k];
      // The table writes a bare "[E]" for the entry point and it is expanded here, which is what
      // lets two modules share one table. In tvvar_stable's record it stands for
      // "[E]tvvar/tvvar_stable.cpp".
      EXPECT_EQ(call.context == std::string("[E]") ? entryFile : call.context, context) << k;
      EXPECT_EQ(call.name, name) << k;
      EXPECT_EQ(call.resolved, file) << k;
    }
    bool seen = false;
    // A linear search keeps the names in the order they were met, which a sorted set would lose:
    // rows a, b, a, c give a, b, c.
    for (const std::string& n : firstAppearance) seen = seen || n == name;
    if (!seen) firstAppearance.push_back(name);
  }
  if (expected.calls == nullptr) {
    EXPECT_EQ(split(expected.names), firstAppearance);
  }

  // A second call must build an equal record. Both are formatted under the same label, so the
  // texts can differ only through their contents.
  mxArray* again = properties();
  EXPECT_EQ(mexhost::formatValue("p", record), mexhost::formatValue("p", again));
  mxDestroyArray(again);
  mxDestroyArray(record);
  EXPECT_EQ(live, mexhostLiveAllocations());
}

// Pins one complete first row, including the value of `dominantType`, which the parameterised test
// checks only as a field name.
TEST(PropertiesRecord, FirstResolvedFunctionOfTilmarnIsEye) {
  mexhost::ModuleFile module(testing_support::modulePath("tilmarn"));
  mxArray* record = module.function<mxArray* (*)()>("emlrtMexFcnProperties")();
  const mxArray* first = mxGetField(record, 0, "ResolvedFunctions");
  EXPECT_EQ("[E]C:/tvp/models/tilmarn.m", text(mxGetField(first, 0, "context")));
  EXPECT_EQ("eye", text(mxGetField(first, 0, "name")));
  EXPECT_EQ("double", text(mxGetField(first, 0, "dominantType")));
  EXPECT_EQ("[ILXE]$matlabroot$/toolbox/eml/lib/matlab/elmat/eye.m",
            text(mxGetField(first, 0, "resolved")));
  mxDestroyArray(record);
}

// The word becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryModule, PropertiesRecord, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.word); });

}  // namespace
