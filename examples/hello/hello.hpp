// What hello.vrn and the program that reads it share: the names of the
// window, of the field the button reads and of the button's user function.
#pragma once

namespace hello {

constexpr const char* kFile = "hello.vrn";
constexpr const char* kWindowPath = "~HuxWindow~Hello";  // its class, then its name
constexpr const char* kWindow = "Hello";
constexpr const char* kName = "name";
constexpr const char* kGreet = "Greet";

}  // namespace hello
