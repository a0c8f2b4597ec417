#include "framework/database/RunBank.h"

#include "framework/database/Database.h"
#include "framework/database/ReadOnlyFiles.h"

#include <utility>

namespace runbank {

namespace {

std::shared_ptr<Database>& held()
{
    static std::shared_ptr<Database> bank;
    return bank;
}

}  // namespace

std::shared_ptr<Database> Held()
{
    return held();
}

void Hold(std::shared_ptr<Database> bank)
{
    held() = std::move(bank);
}

void LetGo()
{
    held().reset();
    // What was found of the run's files was the run's.
    readonlyfiles::ForgetAll();
}

}  // namespace runbank
