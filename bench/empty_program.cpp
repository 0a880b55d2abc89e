// The yardstick of start-up time: a C++ program that links the C++ library and does nothing.
#include <string>

int main(int argc, char** argv) {
  return std::string(argv[0]).empty() ? argc : 0;
}
