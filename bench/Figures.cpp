/*
 * Samples gather by measure name in one map that lasts as long as the program and has no lock, so
 * they should be added from one thread. Medians are worked out on request, and the caller turns
 * them into text and passes finished lines to PrintTable.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>

namespace figures {

namespace {

std::map<std::string, std::vector<double>>& samples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

void Add(const std::string& measure, double value)
{
    samples()[measure].push_back(value);
}

bool Has(const std::string& measure)
{
    return Count(measure) > 0;
}

// Looks the name up with find, so asking about an unknown measure does not create an empty one.
int Count(const std::string& measure)
{
    const auto it = samples().find(measure);
    return it == samples().end() ? 0 : int(it->second.size());
}

double Median(const std::string& measure)
{
    if (!Has(measure))
        return 0;
    // Sorts a copy, leaving the samples in the order they came. For 4, 10, 1 and 7 the result is
    // the mean of 4 and 7, 5.5.
    std::vector<double> values = samples()[measure];
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Duration(double ms)
{
    // The unit is chosen before rounding, so 99.96 prints as "100.0 ms".
    if (ms >= 10000)
        return format("%.1f s", ms / 1000);
    if (ms >= 100)
        return format("%.0f ms", ms);
    return format("%.1f ms", ms);
}

std::string Ratio(double x)
{
    return format(x >= 10 ? "%.0fx" : "%.1fx", x);
}

void PrintTable(const std::vector<Line>& lines)
{
    const char* heads[] = {"what", "program", "raw SQLite", "ratio", "goal"};
    size_t widths[5];
    // Widths count bytes, as printf's padding does, so columns line up for ASCII text.
    for (int c = 0; c < 5; ++c)
        widths[c] = std::string(heads[c]).size();
    auto cells = [](const Line& l) { return std::vector<std::string>{l.what, l.program, l.compared, l.ratio, l.goal}; };
    for (const Line& l : lines) {
        const auto row = cells(l);
        for (int c = 0; c < 5; ++c)
            widths[c] = std::max(widths[c], row[size_t(c)].size());
    }
    auto print = [&](const std::vector<std::string>& row) {
        std::printf("|");
        for (int c = 0; c < 5; ++c)
            std::printf(" %-*s |", int(widths[c]), row[size_t(c)].c_str());
        std::printf("\n");
    };
    print({heads[0], heads[1], heads[2], heads[3], heads[4]});
    std::printf("|");
    for (int c = 0; c < 5; ++c)
        std::printf("%s|", std::string(widths[c] + 2, '-').c_str());
    std::printf("\n");
    for (const Line& l : lines)
        print(cells(l));
    std::fflush(stdout);
}

}  // namespace figures
