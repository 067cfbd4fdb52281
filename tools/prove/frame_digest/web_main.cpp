// The web edition's digests: text from the baked masks.
#include "tools/prove/frame_digest/frame_digest.h"

int main(int argc, char** argv) { return frame_digest_main(argc, argv); }
