#pragma once
// The figures of one run: samples per measure, and the final table that sets each median beside
// what it is compared with and the goal it is held to.

#include <map>
#include <string>
#include <vector>

namespace figures {

// Adds one sample (milliseconds, or megabytes for memory) to a measure.
void Add(const std::string& measure, double value);
// The median of a measure's samples; 0 when it has none.
double Median(const std::string& measure);
bool Has(const std::string& measure);
int Count(const std::string& measure);

// A line of the final table.
struct Line {
    std::string what;
    std::string program;
    std::string compared;   // raw SQLite, or what else the figure is set beside
    std::string ratio;
    std::string goal;
};

// "12.3 ms", "456 ms", "12.3 s".
std::string Duration(double ms);
std::string Ratio(double x);

void PrintTable(const std::vector<Line>& lines);

}  // namespace figures
