// The host's MEX API header: Octave's, the standalone host's, or a MATLAB
// installation's, chosen by the include path of the build.
#pragma once

#include <mex.h>
