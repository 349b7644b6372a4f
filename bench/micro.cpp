// Microbenchmarks of the evaluation and the number conversions.

#include "risk/Evaluation.h"
#include "text/TextConversion.h"

#include <benchmark/benchmark.h>

namespace {

void evaluateNothingAnswered(benchmark::State& state)
{
    // -1 marks a skipped question, so this run times the evaluation with all nine left out.
    const risk::Answers answers{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    // DoNotOptimize makes the compiler treat each result as used; without it the call could be
    // dropped and the loop would time nothing.
    for (auto _ : state)
        benchmark::DoNotOptimize(risk::evaluate(answers));
}
BENCHMARK(evaluateNothingAnswered);

void evaluateAnswered(benchmark::State& state)
{
    const risk::Answers answers{3, 2, 0, 2, 0, 1, 2, 1, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(risk::evaluate(answers));
}
BENCHMARK(evaluateAnswered);

void readHeight(benchmark::State& state)
{
    // The locale and the text are built before the timed loop, so the figure covers the conversion
    // alone.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString text = QStringLiteral("170.33");
    for (auto _ : state)
        benchmark::DoNotOptimize(textToFloat(text, english));
}
BENCHMARK(readHeight);

void formatWeight(benchmark::State& state)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFloat(u"###.##", 65.2475L, english));
}
BENCHMARK(formatWeight);

} // namespace

BENCHMARK_MAIN();
