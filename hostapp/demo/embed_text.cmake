# Writes OUTPUT, a C++ source that defines `const char* NAME()` returning the
# text of INPUT, so that the text is built into the program.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${INPUT}; do not edit.\n"
  "namespace hostapp {\n"
  "namespace {\n"
  "const char kText[] = {\n    ${bytes}'\\0'};\n"
  "}  // namespace\n"
  "const char* ${NAME}() { return kText; }\n"
  "}  // namespace hostapp\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
