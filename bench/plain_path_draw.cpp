// The plain loop of the path draw, one element at a time. Each element
// takes the same terms in the same order as in tvp_draw_path, which
// sweeps four columns at a time (its U = P_t C'^-1 is V' here, its G_t is
// kept here transposed), so B agrees with the kernel's to the last bits;
// the benchmark checks that before timing.
#include "plain_path_draw.h"

#include <cmath>
#include <random>

namespace bench {

namespace {

// L with L L' = A from A's lower triangle, order m, leading dimension m;
// L may be A. The upper triangle is left as it is.
void choleskyLower(const double* A, int m, double* L) {
  for (int j = 0; j < m; ++j) {
    for (int i = j; i < m; ++i) {
      double s = A[i + m * j];
      for (int l = 0; l < j; ++l) s -= L[i + m * l] * L[j + m * l];
      L[i + m * j] = i == j ? std::sqrt(s) : s / L[j + m * j];
    }
  }
}

// A symmetric positive definite matrix of order m: scale (A A' / m + I).
std::vector<double> spd(int m, double scale, std::mt19937_64& generator) {
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> A(size_t(m) * m), S(size_t(m) * m);
  for (double& a : A) a = uniform(generator);
  for (int j = 0; j < m; ++j) {
    for (int i = 0; i < m; ++i) {
      double s = 0.0;
      for (int l = 0; l < m; ++l) s += A[i + m * l] * A[j + m * l];
      S[i + m * j] = scale * (s / m + (i == j ? 1.0 : 0.0));
    }
  }
  return S;
}

}  // namespace

PathModel varPathModel(int n, int p, int T) {
  std::mt19937_64 generator(20270103);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  const int width = 1 + n * p;
  PathModel model{n, n * width, T, {}, {}, {}, {}, {}, {}};
  const int k = model.k;
  model.Sigma = spd(n, 1.0, generator);
  model.Q = spd(k, 1e-5, generator);
  model.P0 = spd(k, 1e-3, generator);
  model.b0.assign(k, 0.0);
  // Each equation's intercept and its own first lag 0.5: a stable VAR.
  for (int i = 0; i < n; ++i) {
    model.b0[size_t(i) * width] = 0.5;
    if (p > 0) model.b0[size_t(i) * width + 1 + i] = 0.5;
  }
  std::vector<double> y(size_t(n) * (T + p), 0.0);
  for (int t = p; t < T + p; ++t) {
    for (int i = 0; i < n; ++i) {
      const double previous = p > 0 ? y[i + size_t(n) * (t - 1)] : 0.0;
      y[i + size_t(n) * t] = 0.5 + 0.5 * previous + noise(generator);
    }
  }
  model.Y.assign(y.begin() + size_t(n) * p, y.end());
  model.X.assign(size_t(n) * k * T, 0.0);
  for (int t = 0; t < T; ++t) {
    double* X = &model.X[size_t(n) * k * t];
    for (int i = 0; i < n; ++i) {
      const size_t first = size_t(i) * width;  // equation i's columns
      X[i + size_t(n) * first] = 1.0;
      for (int l = 1; l <= p; ++l) {
        for (int v = 0; v < n; ++v) {
          X[i + size_t(n) * (first + 1 + size_t(l - 1) * n + v)] = y[v + size_t(n) * (t + p - l)];
        }
      }
    }
  }
  return model;
}

double plainPathDraw(const PathModel& model, const std::vector<double>& Z, std::vector<double>& B) {
  const int n = model.n, k = model.k, T = model.T;
  const size_t kk = size_t(k) * k;
  std::vector<double> means(size_t(k) * T), factors(kk * T), gains(kk * T);
  std::vector<double> M(size_t(k) * n), F(size_t(n) * n), W(size_t(k) * n), u(n);
  std::vector<double> C(kk), V(kk), S(kk), gap(k);
  double loglik = 0.0;

  // The filter: R = P_t-1 + Q, M = R X', F = X M + Sigma = C C',
  // W = M C'^-1, u = C^-1 (y - X a), m = a + W u, P = R - W W'.
  for (int t = 0; t < T; ++t) {
    const double* a = t == 0 ? model.b0.data() : &means[size_t(k) * (t - 1)];
    const double* previous = t == 0 ? model.P0.data() : &factors[kk * (t - 1)];
    const double* X = &model.X[size_t(n) * k * t];
    const double* y = &model.Y[size_t(n) * t];
    double* m = &means[size_t(k) * t];
    double* R = &factors[kk * t];
    for (int j = 0; j < k; ++j) {
      for (int i = j; i < k; ++i) {
        R[i + k * j] = R[j + k * i] = previous[i + k * j] + model.Q[i + k * j];
      }
    }
    for (int r = 0; r < n; ++r) {
      for (int i = 0; i < k; ++i) {
        double s = 0.0;
        for (int j = 0; j < k; ++j) s += R[i + k * j] * X[r + n * j];
        M[i + k * r] = s;
      }
      double fitted = 0.0;
      for (int j = 0; j < k; ++j) fitted += X[r + n * j] * a[j];
      u[r] = y[r] - fitted;
    }
    for (int s = 0; s < n; ++s) {
      for (int r = s; r < n; ++r) {
        double sum = 0.0;
        for (int i = 0; i < k; ++i) sum += X[r + n * i] * M[i + k * s];
        F[r + n * s] = sum + model.Sigma[r + n * s];
      }
    }
    choleskyLower(F.data(), n, F.data());
    for (int r = 0; r < n; ++r) {
      for (int i = 0; i < k; ++i) {
        double w = M[i + k * r];
        for (int s = 0; s < r; ++s) w -= W[i + k * s] * F[r + n * s];
        W[i + k * r] = w / F[r + n * r];
      }
    }
    for (int r = 0; r < n; ++r) {
      double v = u[r];
      for (int s = 0; s < r; ++s) v -= F[r + n * s] * u[s];
      u[r] = v / F[r + n * r];
    }
    double squares = 0.0, logPivots = 0.0;
    for (int r = 0; r < n; ++r) {
      squares += u[r] * u[r];
      logPivots += std::log(F[r + n * r]);
    }
    loglik += -0.5 * (double(n) * 1.8378770664093454836 + 2.0 * logPivots + squares);
    for (int i = 0; i < k; ++i) {
      double value = a[i];
      for (int r = 0; r < n; ++r) value += W[i + k * r] * u[r];
      m[i] = value;
    }
    for (int j = 0; j < k; ++j) {
      for (int i = j; i < k; ++i) {
        double value = R[i + k * j];
        for (int r = 0; r < n; ++r) value -= W[i + k * r] * W[j + k * r];
        R[i + k * j] = R[j + k * i] = value;
      }
    }
  }

  // The backward factors: C C' = P_t + Q, V = C^-1 P_t, G_t' = C'^-1 V,
  // L_t L_t' = P_t - V'V; L_T L_T' = P_T.
  choleskyLower(&factors[kk * (T - 1)], k, &factors[kk * (T - 1)]);
  for (int t = T - 2; t >= 0; --t) {
    double* P = &factors[kk * t];
    for (int j = 0; j < k; ++j) {
      for (int i = j; i < k; ++i) C[i + k * j] = P[i + k * j] + model.Q[i + k * j];
    }
    choleskyLower(C.data(), k, C.data());
    for (int c = 0; c < k; ++c) {
      for (int i = 0; i < k; ++i) {
        double v = P[i + k * c];
        for (int s = 0; s < i; ++s) v -= C[i + k * s] * V[s + k * c];
        V[i + k * c] = v / C[i + k * i];
      }
    }
    for (int j = 0; j < k; ++j) {
      for (int i = j; i < k; ++i) {
        double value = P[i + k * j];
        for (int s = 0; s < k; ++s) value -= V[s + k * i] * V[s + k * j];
        S[i + k * j] = value;
      }
    }
    double* G = &gains[kk * t];
    for (int c = 0; c < k; ++c) {
      for (int i = k - 1; i >= 0; --i) {
        double v = V[i + k * c];
        for (int s = i + 1; s < k; ++s) v -= C[s + k * i] * G[s + k * c];
        G[i + k * c] = v / C[i + k * i];
      }
    }
    choleskyLower(S.data(), k, P);
  }

  // The path: beta_T = m_T + L_T z_T, beta_t = m_t + G_t (beta_t+1 - m_t) + L_t z_t.
  B.resize(size_t(k) * T);
  for (int t = T - 1; t >= 0; --t) {
    const double* m = &means[size_t(k) * t];
    const double* L = &factors[kk * t];
    const double* z = &Z[size_t(k) * t];
    double* beta = &B[size_t(k) * t];
    if (t == T - 1) {
      for (int i = 0; i < k; ++i) beta[i] = m[i];
    } else {
      const double* G = &gains[kk * t];
      for (int i = 0; i < k; ++i) gap[i] = beta[i + k] - m[i];
      for (int i = 0; i < k; ++i) {
        double value = m[i];
        for (int c = 0; c < k; ++c) value += G[c + k * i] * gap[c];
        beta[i] = value;
      }
    }
    for (int i = 0; i < k; ++i) {
      for (int j = 0; j <= i; ++j) beta[i] += L[i + k * j] * z[j];
    }
  }
  return loglik;
}

int64_t pathDrawFlops(int n, int k, int T) {
  const auto cholesky = [](int64_t m) {  // m roots, m (m - 1) / 2 divisions, the updates
    return m + m * (m - 1) / 2 + (m - 1) * m * (m + 1) / 3;
  };
  const int64_t N = n, K = k;
  const int64_t triangle = K * (K + 1) / 2;
  const int64_t filter = triangle                  // R = P + Q
                         + 2 * N * K * K           // M = R X'
                         + N * (2 * K + 1)         // u = y - X a
                         + N * (N + 1) / 2 * (2 * K + 1)  // F = X M + Sigma
                         + cholesky(N)             // of F
                         + K * N * N               // W = M C'^-1
                         + N * N                   // u = C^-1 u
                         + 4 * N + 6               // the log-likelihood term
                         + 2 * N * K               // m = a + W u
                         + triangle * 2 * N;       // P = R - W W'
  const int64_t backward = triangle                // P + Q
                           + 2 * cholesky(K)       // of P + Q and of P - V'V
                           + 2 * K * K * K         // V = C^-1 P and G' = C'^-1 V
                           + triangle * 2 * K;     // P - V'V
  const int64_t gain = K + 2 * K * K;             // gap = beta_t+1 - m_t, m + G gap
  return T * filter + (T - 1) * (backward + gain) + cholesky(K) + T * 2 * triangle;  // + L z
}

}  // namespace bench
