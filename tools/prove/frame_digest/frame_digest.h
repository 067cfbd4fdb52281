#pragma once
// Draws whole runs as the main window does and prints one line of digests per run, so that two
// builds of the drawing code (the desktop's and the web edition's) can be compared pixel for pixel.
//   frame_digest --all      every mass (slider 10..25), spring constant (10..30) and amplitude (0..100)
//   frame_digest --sample   every mass with every spring constant once, amplitudes spread over 0..100
// Returns the process's exit status.
int frame_digest_main(int argc, char** argv);
