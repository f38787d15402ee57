// drawMixtureIndicators: the mixture component of each element, given the
// current log-volatilities (step 1 of statespace/sv_draw.h).
#pragma once

#include <cstdint>

#include "statespace/mixture_tables.h"

// For k = 0 .. count-1, with x = ystar[k] - h[k]: component j has
// probability proportional to q_j N(x; m_j, v2_j) and the indicator is the
// first j (from 1) whose cumulative normalised probability, in the table's
// order, is at least U[k]. Writes it to s[k], the observation of the path
// draw, ystar[k] - m_j, to observations[k] and v2_j to variances[k].
//
// The weights are formed relative to the largest, exp(a_j - max_i a_i)
// with a_j = log(q_j / sqrt(v2_j)) - (x - m_j)^2 (1 / (2 v2_j)), so that no
// element whose x lies far in a tail makes them all underflow. The last
// cumulative sum is the total itself, so U[k] = 1 finds the last component.
void drawMixtureIndicators(const MixtureTable& table, int64_t count, const real_T* ystar,
                           const real_T* h, const real_T* U, real_T* s,
                           real_T* observations, real_T* variances);
