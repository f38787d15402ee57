// Walks the site records of every module's sources: each failing site
// (every error, value, bounds and size record; call sites never fail) has
// an entry in the words table of its file, and every kernel searches the
// tables of all the routines it can reach and names its call's values.
// A check added without its sentence fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSource = TVP_SOURCE_DIR;

// The build's lists: the folders of the kernel families and the modules.
std::vector<std::string> commaList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}
const std::vector<std::string> kFamilies = commaList(TVP_KERNEL_FAMILIES);
const std::vector<std::string> kModules = commaList(TVP_MODULES);

std::string readSource(const std::string& relative) {
  std::ifstream in(kSource + "/" + relative);
  EXPECT_TRUE(in.good()) << relative;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern,
                                 int group = 1) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    found.push_back((*it)[group]);
  }
  return found;
}

const char* const kSiteRecord = "(?:ErrorSiteInfo|ValueSiteInfo|BoundsSiteInfo|SizeSiteInfo)";

// Every source file that defines site records, by module directory.
struct ModuleSources {
  std::vector<std::string> kernels;  // files whose kernel describes its call
  std::vector<std::string> files;    // every file with site records the kernels reach
  // Where the kernels' list of tables is built when they share one, and
  // the call by which a kernel takes it; empty when each kernel lists its own.
  std::string sharedList = "";
  std::string sharedListCall = "";
};

const std::vector<ModuleSources>& modules() {
  static const std::vector<ModuleSources> all = {
      {{"roots/orvane.cpp", "roots/orvanen.cpp"},
       {"roots/orvane.cpp", "roots/orvanen.cpp", "roots/roots.cpp", "roots/max_ignoring_nan.cpp",
        "eigenvalues/qz/eig.cpp", "eigenvalues/qz/eml_warning.cpp", "eigenvalues/qz/zggev.cpp",
        "eigenvalues/qz/zggbal.cpp", "eigenvalues/qz/zhgeqz.cpp", "runtime/errors/identified_errors.cpp"},
       "roots/period_max_modulus.cpp",
       "periodTables("},
      {{"coefficients/tilmar.cpp"}, {"coefficients/tilmar.cpp", "runtime/errors/identified_errors.cpp"}},
      {{"coefficients/tilmarn.cpp"},
       {"coefficients/tilmarn.cpp", "coefficients/eye.cpp", "coefficients/premultiply.cpp",
        "runtime/errors/identified_errors.cpp"}},
      {{"forecast/vendrik.cpp", "forecast/vendrikn.cpp"},
       {"forecast/forecast_sites.h", "forecast/sum.cpp", "runtime/errors/identified_errors.cpp"}},
      {{"tvvar/tvvar_maxmod.cpp"},
       {"tvvar/tvvar_maxmod.cpp", "tvvar/coefficient_layout.cpp", "tvvar/period_modulus.cpp"}},
      {{"tvvar/tvvar_stable.cpp"},
       {"tvvar/tvvar_stable.cpp", "tvvar/coefficient_layout.cpp", "tvvar/period_modulus.cpp"}},
      {{"tvvar/tvvar_irf.cpp"},
       {"tvvar/tvvar_irf.cpp", "tvvar/response_shape.cpp", "tvvar/coefficient_layout.cpp",
        "runtime/errors/identified_errors.cpp"}},
      {{"tvvar/tvvar_irf_evolving.cpp"},
       {"tvvar/tvvar_irf_evolving.cpp", "tvvar/response_shape.cpp",
        "tvvar/coefficient_layout.cpp", "runtime/errors/identified_errors.cpp"}},
      {{"tvvar/tvvar_forecast.cpp"},
       {"tvvar/tvvar_forecast.cpp", "tvvar/coefficient_layout.cpp",
        "runtime/errors/identified_errors.cpp"}},
      {{"statespace/tvp_draw_path.cpp"},
       {"statespace/tvp_draw_path.cpp", "statespace/path_inputs.cpp"}},
      {{"statespace/sv_draw.cpp"},
       {"statespace/sv_draw.cpp", "statespace/sv_draw_arguments.cpp",
        "statespace/log_squared_residuals.cpp", "runtime/errors/identified_errors.cpp"}},
  };
  return all;
}

// The sources of the modules' kernels and of the routines beneath them.
std::vector<std::string> moduleSourceFiles() {
  std::vector<std::string> files = {"runtime/errors/identified_errors.cpp"};
  for (const std::string& directory : kFamilies) {
    for (const auto& entry : std::filesystem::directory_iterator(kSource + "/" + directory)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".cpp" || extension == ".h") {
        files.push_back(directory + "/" + entry.path().filename().string());
      }
    }
  }
  return files;
}

TEST(SiteWords, EverySiteRecordHasItsSentence) {
  const std::regex constant(std::string("constexpr ") + kSiteRecord + R"( (k\w+)\s*=)");
  const std::regex field(std::string(R"(\n\s+)") + kSiteRecord + R"( (\w+);)");
  int walked = 0;
  for (const std::string& file : moduleSourceFiles()) {
    const std::string text = readSource(file);
    std::vector<std::string> sites = matches(text, constant);
    std::string prefix = "&";
    if (sites.empty() && text.find("forecastWords(") != std::string::npos) {
      sites = matches(text, field);  // a table of sites built by one function
      prefix = "&sites\\.";
    }
    for (const std::string& site : sites) {
      ++walked;
      const std::regex entry("\\{" + prefix + site + ",\\s*(kAllocatesOnly|\\w+|\"[^\"]+)");
      EXPECT_TRUE(std::regex_search(text, entry))
          << file << ": site " << site << " has no sentence in its words table";
    }
  }
  EXPECT_GT(walked, 100);  // the walk found the records
}

// A module the table above does not know would be left out of the walk
// over its kernel's tables.
TEST(SiteWords, EveryModulesKernelIsWalked) {
  ASSERT_FALSE(kModules.empty());
  for (const std::string& word : kModules) {
    const std::string file = "/" + word + ".cpp";
    bool listed = false;
    for (const ModuleSources& module : modules()) {
      for (const std::string& kernel : module.kernels) {
        const bool endsWithFile = kernel.size() >= file.size() &&
                                  kernel.compare(kernel.size() - file.size(), file.size(), file) == 0;
        listed = listed || endsWithFile;
      }
    }
    EXPECT_TRUE(listed) << "module " << word << " has no entry in modules() of this walk";
  }
}

TEST(SiteWords, EveryKernelSearchesTheTablesOfWhatItCalls) {
  const std::regex definedTable(R"(constexpr SiteWordsTable (k\w+Words) =)");
  const std::regex tableList(R"(Tables(?:\[\] = \{|\{\{)([^}]*)\})");
  for (const ModuleSources& module : modules()) {
    std::vector<std::string> tables;
    for (const std::string& file : module.files) {
      for (const std::string& table : matches(readSource(file), definedTable)) {
        tables.push_back(table);
      }
    }
    for (const std::string& kernel : module.kernels) {
      const std::string text = readSource(kernel);
      const std::string listText =
          module.sharedList.empty() ? text : readSource(module.sharedList);
      if (!module.sharedList.empty()) {
        EXPECT_NE(std::string::npos, text.find(module.sharedListCall))
            << kernel << " does not take the tables of " << module.sharedList;
      }
      std::smatch list;
      ASSERT_TRUE(std::regex_search(listText, list, tableList)) << kernel << " lists no tables";
      for (const std::string& table : tables) {
        EXPECT_TRUE(std::regex_search(list[1].str(), std::regex("&" + table + "\\b")))
            << kernel << " does not search " << table;
      }
      EXPECT_NE(std::string::npos, text.find("const CallWordsScope described(frame, words);"))
          << kernel << " does not name its call's values";
    }
  }
}

}  // namespace
