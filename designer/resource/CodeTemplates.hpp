// The code templates of the resource file, the texts of templates/*.template
// as the build found them (CodeTemplates.cpp is made from them).
#pragma once

struct CodeTemplate {
  const char* name;  // the string object's name: "Hpp", "Inc", "ApplicationMain"
  const char* text;
};

extern const CodeTemplate codeTemplates[3];
