#pragma once
// What a screen reader is told about our own controls: sliders say their value with its unit,
// named images are graphics with a name and a description, unnamed ones decoration it passes
// over. Registered when the first such control is made.
void install_accessible_controls();
