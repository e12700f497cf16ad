// Each line below is a {fmt} call that follows the global C++ locale, which the lint must refuse.
#include <fmt/format.h>

#include <string>

std::string writeLocalised(double value) { return fmt::format("{:L}", value); }
std::string writeLocalisedWithPrecision(double value) { return fmt::format("{0:.14Le}", value); }
