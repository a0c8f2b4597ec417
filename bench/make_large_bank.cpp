// Writes a large question bank for load tests by hand.
//
//   make_large_bank <output.qbk> [questions=20000] [chapters=400] [wrong-every=10]
//
// answers every wrong-every-th question wrongly (1: all of them).

#include "LargeBank.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 5) {
        std::cerr << "usage: make_large_bank <output.qbk> [questions=20000] [chapters=400] [wrong-every=10]\n";
        return 2;
    }
    LargeBankSize size;
    try {
        if (argc > 2)
            size.questions = std::stoi(argv[2]);
        if (argc > 3)
            size.chapters = std::stoi(argv[3]);
        if (argc > 4)
            size.wrongEvery = std::stoi(argv[4]);
    } catch (const std::exception&) {
        std::cerr << "make_large_bank: the counts must be whole numbers\n";
        return 2;
    }
    const std::string error = MakeLargeBank(argv[1], QV_SCHEMA_FILE, size);
    if (!error.empty()) {
        std::cerr << "make_large_bank: " << error << "\n";
        return 1;
    }
    std::cout << "make_large_bank: " << size.questions << " questions in " << size.chapters << " chapters -> "
              << argv[1] << "\n";
    return 0;
}
