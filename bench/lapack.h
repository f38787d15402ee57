// The two LAPACK drivers the root benchmarks use as anchors, with the
// Fortran calling convention: every argument by address, and the length
// of each character argument appended at the end.
#pragma once

#include <complex>
#include <cstddef>

extern "C" {

// Generalized eigenvalues alpha / beta of (A, B), complex; no eigenvectors
// with jobvl = jobvr = 'N'. A and B are overwritten.
void zggev_(const char* jobvl, const char* jobvr, const int* n, std::complex<double>* a,
            const int* lda, std::complex<double>* b, const int* ldb,
            std::complex<double>* alpha, std::complex<double>* beta, std::complex<double>* vl,
            const int* ldvl, std::complex<double>* vr, const int* ldvr,
            std::complex<double>* work, const int* lwork, double* rwork, int* info,
            size_t jobvlLength, size_t jobvrLength);

// Eigenvalues wr + i wi of the real matrix A; no eigenvectors with
// jobvl = jobvr = 'N'. A is overwritten.
void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
            double* wr, double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr,
            double* work, const int* lwork, int* info, size_t jobvlLength, size_t jobvrLength);
}
