// Each line below is a call the locale-free number lint must refuse.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

double readWithStrtod(const char* text) { return std::strtod(text, nullptr); }
double readWithAtof(const char* text) { return atof(text); }
double readWithStod(const std::string& text) { return std::stod(text); }
std::string writeWithToString(double value) { return std::to_string(value); }
void writeWithSnprintf(char* out, double value) { snprintf(out, 32, "%g", value); }
std::string writeWithStream(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
