// Which derive is running. Small; pass by value.
#pragma once

#include <cstdint>

namespace tarvo {

enum class Derive : uint8_t { Serialize, Deserialize };

}  // namespace tarvo
