// What the stand-in host's own work costs as its inputs grow: typing a text
// into an edit box, and registering a module's values into a registry file
// that already holds many entries. Each has its baseline in the same run:
// typing is compared per character across text lengths (linear typing keeps
// the time per character flat), and one change of a registration's values
// with the same values written one file rewrite each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/com/registry.h"
#include "platform/win/controls.h"
#include "platform/win/user_input.h"

namespace {

// Typing range(0) characters, mixed widths of UTF-8, into an empty edit box.
void BM_TypeIntoEditBox(benchmark::State& state) {
  const std::string piece = "合同 contract ¥1,234.50\r\n";
  std::string text;
  while (text.size() < size_t(state.range(0))) text += piece;
  HWND edit = CreateWindowEx(0, "EDIT", "", WS_VISIBLE | ES_MULTILINE, 0, 0, 200, 100, nullptr, 0);
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  for (auto _ : state) {
    if (!UserTypeText(edit, text)) state.SkipWithError("the edit box refused the text");
  }
  DestroyWindow(edit);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}

// A registry file of range(0) entries, removed at the end.
class LargeRegistry {
 public:
  explicit LargeRegistry(benchmark::State& state)
      : path_((std::filesystem::temp_directory_path() /
               ("host_costs_bench_" + std::to_string(getpid()) + ".txt"))
                  .string()) {
    Registry& r = Registry::Instance();
    r.Open(path_);
    RegistryChange fill;
    r.Clear();
    for (int64_t i = 0; i < state.range(0); ++i)
      r.SetValue("HKEY_CURRENT_USER\\Software\\Filler\\Key" + std::to_string(i / 4),
                 "Value" + std::to_string(i % 4), "some text " + std::to_string(i));
    if (!fill.End()) state.SkipWithError("the registry file cannot be written");
  }
  ~LargeRegistry() {
    Registry::Instance().Open("");
    Registry::Instance().Clear();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }

 private:
  std::string path_;
};

// The 29 values a zone module's registration sets.
void SetRegistrationValues() {
  Registry& r = Registry::Instance();
  for (int i = 0; i < 29; ++i)
    r.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{0E0A0001}\\Value" + std::to_string(i), "", "v");
}

void BM_RegisterAsOneChange(benchmark::State& state) {
  LargeRegistry registry(state);
  for (auto _ : state) {
    RegistryChange change;
    SetRegistrationValues();
    if (!change.End()) state.SkipWithError("the registry file cannot be written");
  }
}

// Baseline: every value rewrites the file.
void BM_RegisterValueByValue(benchmark::State& state) {
  LargeRegistry registry(state);
  for (auto _ : state) SetRegistrationValues();
}

}  // namespace

BENCHMARK(BM_TypeIntoEditBox)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterAsOneChange)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterValueByValue)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
