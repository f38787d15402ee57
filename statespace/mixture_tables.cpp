/*
 * Holds two fixed normal mixtures as parallel arrays, where the same index in weights, means and
 * variances describes one component, and finds a mixture by its number of components. The tables
 * point into constant arrays of static lifetime, so a returned pointer needs no release.
 */
#include "statespace/mixture_tables.h"

namespace {

// Omori, Chib, Shephard and Nakajima (2007), Table 1.
constexpr real_T kTenWeights[] = {0.00609, 0.04775, 0.13057, 0.20674, 0.22715,
                                  0.18842, 0.12047, 0.05591, 0.01575, 0.00115};
constexpr real_T kTenMeans[] = {1.92677,  1.34744,  0.73504,  0.02266,  -0.85173,
                                -1.97278, -3.46788, -5.55246, -8.68384, -14.65};
constexpr real_T kTenVariances[] = {0.11265, 0.17788, 0.26768, 0.40611, 0.62699,
                                    0.98583, 1.57469, 2.54498, 4.16591, 7.33342};

// Kim, Shephard and Chib (1998): the means are published for
// log(chi^2_1) + 1.2704.
constexpr real_T kSevenShift = 1.2704;
// The components are not sorted by mean. Reordering one array means reordering all three, and it
// changes which indicator a given uniform selects.
constexpr real_T kSevenWeights[] = {0.00730, 0.10556, 0.00002, 0.04395,
                                    0.34001, 0.24566, 0.25750};
// The fourth mean, for example, becomes 2.77786 - 1.2704 = 1.50746.
constexpr real_T kSevenMeans[] = {-10.12999 - kSevenShift, -3.97281 - kSevenShift,
                                  -8.56686 - kSevenShift,  2.77786 - kSevenShift,
                                  0.61942 - kSevenShift,   1.79518 - kSevenShift,
                                  -1.08819 - kSevenShift};
constexpr real_T kSevenVariances[] = {5.79596, 2.61369, 5.17950, 0.16735,
                                      0.64009, 0.34023, 1.26261};

}  // namespace

const MixtureTable kTenComponentMixture = {10, kTenWeights, kTenMeans, kTenVariances};
const MixtureTable kSevenComponentMixture = {7, kSevenWeights, kSevenMeans, kSevenVariances};

const MixtureTable* mixtureTable(real_T components) {
  // The comparison is exact, so 9.5 or NaN yields null.
  if (components == 10.0) return &kTenComponentMixture;
  if (components == 7.0) return &kSevenComponentMixture;
  return nullptr;
}
