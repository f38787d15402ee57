// Source paths held by the site records. Library functions carry the path
// of their toolbox file; each kernel carries the path of its entry-point
// source file.
#pragma once

#define TOOLBOX_FILE(relative) "C:\\Program Files\\MATLAB\\R2015a\\toolbox\\" relative
#define ENTRY_POINT_FILE(word) "C:\\tvp\\models\\" word ".m"
