// The Unicode Uppercase property, for the word breaks of case conversion.
#pragma once

namespace tarvo::case_ {

// Whether `c` has the Uppercase property (Lu, Other_Uppercase): the full
// Unicode set, not just A to Z.
bool is_uppercase(char32_t c);

}  // namespace tarvo::case_
