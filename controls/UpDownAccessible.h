#pragma once

// Makes screen readers see every up-down control as a spin button whose value is the number it
// steps, which they can raise, lower or set. Safe to call more than once.
void installUpDownAccessibility();
