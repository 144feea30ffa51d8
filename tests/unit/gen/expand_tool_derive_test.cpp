// `tarvo-expand --derive`: the item reaches the derive as the compiler
// would hand it over, and errors come out as FILE:LINE:COL where the
// compiler would put them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// status is the tool's exit code, or -1 when the pipe could not be opened or the process did not
// exit normally.
struct ToolRun {
  int status;
  std::string output;  // stdout and stderr together
};

// Writes source to a temporary file, runs the tool on it through the shell and collects what it
// prints. derive is pasted into the command line as it is, so pass a plain word.
ToolRun run_derive(const std::string& derive, const std::string& source) {
  static int counter = 0;
  // The process id keeps test processes running at the same time apart, and the counter separates
  // the runs within one process.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("tarvo_expand_derive_" + std::to_string(::getpid()) + "_" +
                                std::to_string(counter++) + ".rs");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool opens it.
  std::ofstream(file) << source;
  std::string cmd = std::string(TARVO_EXPAND_BIN) + " --derive " + derive + " " + file.string() + " 2>&1";
  ToolRun r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  // pclose returns a wait status, not an exit code, so it has to be unpacked first.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // Report paths without the temporary directory.
  for (size_t pos; (pos = r.output.find(file.string())) != std::string::npos;) {
    // The replacement does not contain the path, so each pass removes one occurrence and the loop
    // ends.
    r.output.replace(pos, file.string().size(), "F");
  }
  std::filesystem::remove(file);
  return r;
}

TEST(ExpandToolDerive, EveryErrorAtItsTokenInRecordingOrder) {
  ToolRun r = run_derive("Serialize",
                     "/// Doc.\n"
                     "#[derive(Debug, Serialize)]\n"
                     "#[tarvo(untagged, tag = 1, rename_all = \"bogus\")]\n"
                     "struct Three {\n"
                     "    a: u8,\n"
                     "}\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output,
            "F:3:9: #[tarvo(untagged)] can only be used on enums\n"
            "F:3:25: expected tarvo tag attribute to be a string: `tag = \"...\"`\n"
            "F:3:41: unknown rename rule `rename_all = \"bogus\"`, expected one of \"lowercase\", \"UPPERCASE\", "
            "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
            "\"SCREAMING-KEBAB-CASE\"\n");
}

TEST(ExpandToolDerive, CallSiteIsTheDeriveNameAndOtherAttributesStay) {
  // The tarvo attributes before and after the derive attribute are both
  // read; the message without a range of its own lands on `tarvo::Deserialize`.
  ToolRun r = run_derive("Deserialize",
                     "#[tarvo(rename = 1)]\n"
                     "#[derive(Debug, tarvo::Deserialize, Clone)]\n"
                     "#[tarvo(default)]\n"
                     "struct Unit;\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output,
            "F:1:18: expected tarvo rename attribute to be a string: `rename = \"...\"`\n"
            "F:2:17: #[tarvo(default)] can only be used on structs that have fields\n");
}

TEST(ExpandToolDerive, ParseErrorAloneAndUnionError) {
  ToolRun parse = run_derive("Serialize", "#[derive(Serialize)]\n#[tarvo(wat)]\nenum E { pub A }\n");
  EXPECT_EQ(parse.status, 1);
  // The unknown `wat` attribute goes unreported, because an item that fails to parse yields just
  // its parse error.
  EXPECT_EQ(parse.output, "F:3:10: visibility is not permitted on enum variants\n");

  ToolRun u = run_derive("Serialize", "#[derive(Serialize)]\nunion U { a: u8 }\n");
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.output, "F:2:1: Tarvo does not support derive for unions\n");
}

TEST(ExpandToolDerive, UsageErrors) {
  EXPECT_EQ(run_derive("Debug", "struct S;").status, 2);
  // Called directly because run_derive creates its file first and so cannot name a missing one. An
  // unknown derive name exits with 2, an unreadable file with 1.
  int st = std::system((std::string(TARVO_EXPAND_BIN) + " --derive Serialize /nonexistent/x.rs >/dev/null 2>&1").c_str());
  EXPECT_EQ(WEXITSTATUS(st), 1);
}

}  // namespace
