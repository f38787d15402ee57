#include "reference_dgemm/reference_dgemm.h"

namespace {

// 1 for no transpose, 0 for a transpose, -1 for an unknown operation.
int untransposed(char operation) {
  switch (operation) {
    case 'N': case 'n': return 1;
    case 'T': case 't': case 'C': case 'c': return 0;
    default: return -1;
  }
}

int64_T atLeastOne(int64_T value) { return value > 1 ? value : 1; }

// C(:, j) := beta * C(:, j), with beta = 0 clearing it (NaNs included).
void scaleColumn(int64_T m, real_T beta, real_T* column) {
  if (beta == 0.0) {
    for (int64_T i = 0; i < m; ++i) column[i] = 0.0;
  } else if (beta != 1.0) {
    for (int64_T i = 0; i < m; ++i) column[i] = beta * column[i];
  }
}

}  // namespace

void referenceDgemm(char transa, char transb, int64_T m, int64_T n, int64_T k, real_T alpha,
                    const real_T* a, int64_T lda, const real_T* b, int64_T ldb, real_T beta,
                    real_T* c, int64_T ldc) {
  const int nota = untransposed(transa);
  const int notb = untransposed(transb);
  if (nota < 0 || notb < 0 || m < 0 || n < 0 || k < 0) return;
  if (lda < atLeastOne(nota ? m : k) || ldb < atLeastOne(notb ? k : n) || ldc < atLeastOne(m)) {
    return;
  }
  if (m == 0 || n == 0 || ((alpha == 0.0 || k == 0) && beta == 1.0)) return;

  auto A = [&](int64_T i, int64_T l) { return a[i + l * lda]; };
  auto B = [&](int64_T l, int64_T j) { return b[l + j * ldb]; };
  if (alpha == 0.0) {
    for (int64_T j = 0; j < n; ++j) scaleColumn(m, beta, c + j * ldc);
    return;
  }
  for (int64_T j = 0; j < n; ++j) {
    real_T* column = c + j * ldc;
    if (nota) {
      // Column j of C gathers the columns of A, each scaled once.
      scaleColumn(m, beta, column);
      for (int64_T l = 0; l < k; ++l) {
        const real_T scaled = alpha * (notb ? B(l, j) : B(j, l));
        for (int64_T i = 0; i < m; ++i) column[i] += scaled * A(i, l);
      }
    } else {
      // Each element of C is a dot product of a column of A.
      for (int64_T i = 0; i < m; ++i) {
        real_T dot = 0.0;
        for (int64_T l = 0; l < k; ++l) dot += A(l, i) * (notb ? B(l, j) : B(j, l));
        column[i] = beta == 0.0 ? alpha * dot : alpha * dot + beta * column[i];
      }
    }
  }
}
