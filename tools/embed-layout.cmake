# Writes a C++ source that holds the text of INPUT as the character array Form1Layout.
file(READ ${INPUT} text)
string(FIND "${text}" ")layout\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE ${OUTPUT} "// Generated from app/Form1.layout; do not edit.\nnamespace vork {\nextern char const Form1Layout[];\nchar const Form1Layout[] = R\"layout(${text})layout\";\n} // namespace vork\n")
