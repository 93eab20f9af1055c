/*
 * Holds the version string as a compile-time constant in namespace programs.
 */
#pragma once
namespace programs {
inline constexpr const char* version = "0.1.0";
}
