// Walks the site records of every module's sources: each failing site
// (every error, value, bounds and size record; call sites never fail) has
// an entry in the words table of its file, and every kernel searches the
// tables of all the routines it can reach and names its call's values.
// A check added without its sentence fails here.
//
// A module written in the tree has its call graph written once, in the
// table of resolved calls its gateway includes: the files its kernel
// reaches are read from there, and the table is held against the sources
// (every call it lists is made where it says, every call with a frame
// into another file of a kernel family is listed).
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

// One row of a tree module's table of resolved calls: `context` is the
// calling file (the entry file for "[E]"), `file` the one defining `name`.
struct ResolvedCall {
  std::string context;
  std::string name;
  std::string file;
};

// A module written in the tree: its gateway names the entry file
// (TVP_DEFINE_MODULE_AT) and includes its table of resolved calls.
struct TreeModule {
  std::string word;
  std::string entry;
  std::string table;
  std::vector<ResolvedCall> calls;
};

const std::vector<TreeModule>& treeModules() {
  static const std::vector<TreeModule> all = [] {
    const std::regex entryPoint(R"re(TVP_DEFINE_MODULE_AT\(\w+, "([^"]+)"\))re");
    const std::regex tableInclude(R"re(#include "(gateway/resolved_functions/\w+\.inc)")re");
    // {"<context>", "<name>", "<type>", "[ILXE]<file>", ...}
    const std::regex row(std::string(R"re(\{"(\[E\]|\[ILXE\]([^"]*))", "([^"]+)", )re") +
                         R"re("[^"]*", "\[ILXE\]([^"]+)")re");
    std::vector<TreeModule> found;
    for (const std::string& word : kModules) {
      const std::string gateway = readSource("gateway/" + word + "_mex.cpp");
      std::smatch entry;
      std::smatch table;
      if (!std::regex_search(gateway, entry, entryPoint)) continue;
      if (!std::regex_search(gateway, table, tableInclude)) continue;
      TreeModule module{word, entry[1], table[1], {}};
      const std::string rows = readSource(module.table);
      for (std::sregex_iterator it(rows.begin(), rows.end(), row), end; it != end; ++it) {
        const std::string context = (*it)[1] == "[E]" ? module.entry : (*it)[2].str();
        module.calls.push_back({context, (*it)[3], (*it)[4]});
      }
      found.push_back(module);
    }
    return found;
  }();
  return all;
}

// The files a tree module's kernel reaches: its entry and every file its
// calls resolve to.
ModuleSources reachedFiles(const TreeModule& module) {
  ModuleSources sources{{module.entry}, {module.entry}};
  for (const ResolvedCall& call : module.calls) {
    bool listed = false;
    for (const std::string& file : sources.files) listed = listed || file == call.file;
    if (!listed) sources.files.push_back(call.file);
  }
  return sources;
}

const std::vector<ModuleSources>& modules() {
  static const std::vector<ModuleSources> all = [] {
    // The generated modules' kernels reach the toolbox's files, which the
    // tree does not hold: their sources are listed here.
    std::vector<ModuleSources> listed = {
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
    };
    for (const TreeModule& module : treeModules()) listed.push_back(reachedFiles(module));
    return listed;
  }();
  return all;
}

// The sources of the modules' kernels and of the routines beneath them,
// in the families' folders and the folders below them (eigenvalues/qz/).
std::vector<std::string> moduleSourceFiles() {
  std::vector<std::string> files = {"runtime/errors/identified_errors.cpp"};
  for (const std::string& directory : kFamilies) {
    const std::filesystem::path root(kSource);
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root / directory)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".cpp" || extension == ".h") {
        files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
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
    int listed = 0;
    for (const ModuleSources& module : modules()) {
      for (const std::string& kernel : module.kernels) {
        const bool endsWithFile = kernel.size() >= file.size() &&
                                  kernel.compare(kernel.size() - file.size(), file.size(), file) == 0;
        listed += endsWithFile ? 1 : 0;
      }
    }
    EXPECT_NE(0, listed) << "module " << word << " has no entry in modules() of this walk";
    // A module of the tree is walked from its table of resolved calls.
    EXPECT_GE(1, listed) << "module " << word << " is walked twice: a tree module's files come "
                         << "from its table of resolved calls, so remove its entry in modules()";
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

TEST(CallGraph, EveryResolvedCallIsMadeWhereTheTableSays) {
  ASSERT_FALSE(treeModules().empty());
  for (const TreeModule& module : treeModules()) {
    EXPECT_FALSE(module.calls.empty()) << module.table << " lists no call";
    for (const ResolvedCall& call : module.calls) {
      const std::regex definition("(^|\\n)[A-Za-z][\\w:<>*& ]* " + call.name + "\\(");
      EXPECT_TRUE(std::regex_search(readSource(call.file), definition))
          << module.table << ": " << call.file << " defines no " << call.name;
      // In its own file the callee's definition is one of the matches.
      const std::string caller = readSource(call.context);
      const std::regex use("\\b" + call.name + "\\(");
      const auto uses = std::distance(
          std::sregex_iterator(caller.begin(), caller.end(), use), std::sregex_iterator());
      EXPECT_GT(uses, call.context == call.file ? 1 : 0)
          << module.table << ": " << call.context << " does not call " << call.name;
    }
  }
}

TEST(CallGraph, EveryCallWithAFrameIntoAnotherKernelFileIsInTheTable) {
  // The routines taking a frame that each file of a kernel family defines.
  const std::regex frameRoutine(R"((?:^|\n)[A-Za-z][\w:<>*& ]* (\w+)\(const CallFrame\* frame)");
  std::vector<std::pair<std::string, std::string>> defined;  // name, file
  for (const std::string& file : moduleSourceFiles()) {
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".cpp") != 0) continue;
    for (const std::string& name : matches(readSource(file), frameRoutine)) {
      defined.emplace_back(name, file);
    }
  }
  const std::regex frameCall(R"(\b(\w+)\((?:&\w*[Ff]rame|frame)\b)");
  for (const TreeModule& module : treeModules()) {
    std::vector<std::string> callers = {module.entry};
    for (const ResolvedCall& call : module.calls) callers.push_back(call.file);
    for (const std::string& caller : callers) {
      for (const std::string& name : matches(readSource(caller), frameCall)) {
        for (const auto& [routine, file] : defined) {
          if (routine != name || file == caller) continue;
          bool listed = false;
          for (const ResolvedCall& call : module.calls) {
            listed = listed || (call.context == caller && call.name == name && call.file == file);
          }
          EXPECT_TRUE(listed) << module.table << " lacks the call of " << name << " (" << file
                              << ") from " << caller;
        }
      }
    }
  }
}

}  // namespace
