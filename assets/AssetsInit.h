#pragma once

namespace assets {
// Registers the built-in pictures; safe to call more than once.
void initResources();
} // namespace assets
