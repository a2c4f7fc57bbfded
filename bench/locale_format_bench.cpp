// The locale functions a list load calls for every row: formatting an amount
// as currency, reading a currency text back, and converting currency, date
// and double values to text. Each runs in the three known locales (the
// argument is the locale's id), made the user default for the run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/com/variant.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

constexpr int kRoom = 64;

// Makes the benchmark's locale the user default while it runs.
class UserLocale {
 public:
  explicit UserLocale(benchmark::State& state) {
    if (!SetUserDefaultLocale(LCID(state.range(0)))) state.SkipWithError("not a known locale");
  }
  ~UserLocale() { SetUserDefaultLocale(LCID_ZH_CN); }
};

void BM_GetCurrencyFormat(benchmark::State& state) {
  UserLocale locale(state);
  const char* values[] = {"1000.5", "-98765.4321", "0.004", "1234567.891"};
  std::string out;
  size_t i = 0;
  for (auto _ : state) {
    const int n =
        GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, values[i++ % 4], nullptr, &out, kRoom);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ParseLocaleCurrency(benchmark::State& state) {
  UserLocale locale(state);
  // The texts the locale itself writes, so that every one reads.
  std::string texts[4];
  const char* values[] = {"1000.5", "-98765.43", "0", "1234567.89"};
  for (int k = 0; k < 4; ++k) {
    if (GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, values[k], nullptr, &texts[k], kRoom) == 0) {
      state.SkipWithError("formatting failed");
      return;
    }
  }
  size_t i = 0;
  for (auto _ : state) {
    CY amount{};
    const bool read = ParseLocaleCurrency(texts[i++ % 4], &amount);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(amount);
  }
  state.SetItemsProcessed(state.iterations());
}

// One VariantChangeType to text per iteration, the result freed again.
template <size_t N>
void ToText(benchmark::State& state, const Variant (&sources)[N]) {
  size_t i = 0;
  for (auto _ : state) {
    VARIANT text;
    VariantInit(&text);
    const HRESULT hr = VariantChangeType(&text, &sources[i++ % N], 0, VT_BSTR);
    benchmark::DoNotOptimize(hr);
    benchmark::DoNotOptimize(text.bstrVal);
    VariantClear(&text);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CurrencyToText(benchmark::State& state) {
  UserLocale locale(state);
  const Variant sources[] = {Variant(CY{10005000}), Variant(CY{-987654321}), Variant(CY{0}),
                             Variant(CY{12345678910})};
  ToText(state, sources);
}

void BM_DateToText(benchmark::State& state) {
  UserLocale locale(state);
  // Dates alone, as the list's date columns hold them, and one with a time.
  const Variant sources[] = {Variant::Date(46000), Variant::Date(46123), Variant::Date(46364),
                             Variant::Date(46200.6041666667)};
  ToText(state, sources);
}

void BM_DoubleToText(benchmark::State& state) {
  UserLocale locale(state);
  const Variant sources[] = {Variant(1000.5), Variant(-98765.4321), Variant(250.25),
                             Variant(0.1 + 0.2)};
  ToText(state, sources);
}

void Locales(benchmark::internal::Benchmark* b) {
  for (LCID lcid : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) b->Arg(lcid);
}

BENCHMARK(BM_GetCurrencyFormat)->Apply(Locales);
BENCHMARK(BM_ParseLocaleCurrency)->Apply(Locales);
BENCHMARK(BM_CurrencyToText)->Apply(Locales);
BENCHMARK(BM_DateToText)->Apply(Locales);
BENCHMARK(BM_DoubleToText)->Apply(Locales);

}  // namespace

BENCHMARK_MAIN();
