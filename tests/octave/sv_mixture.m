function [q, m, v2] = sv_mixture(components)
  % The normal mixture that stands for a log chi-square(1) variable: the
  % weights q, means m and variances v2 of its components, in the tables'
  % order. components = 10: Omori, Chib, Shephard and Nakajima (2007),
  % whose means are those of log chi-square(1) already; 7: Kim, Shephard
  % and Chib (1998), whose means are given for log chi-square(1) + 1.2704
  % and are shifted here.
  switch components
    case 10
      q = [0.00609 0.04775 0.13057 0.20674 0.22715 0.18842 0.12047 0.05591 0.01575 0.00115];
      m = [1.92677 1.34744 0.73504 0.02266 -0.85173 -1.97278 -3.46788 -5.55246 -8.68384 -14.65];
      v2 = [0.11265 0.17788 0.26768 0.40611 0.62699 0.98583 1.57469 2.54498 4.16591 7.33342];
    case 7
      q = [0.00730 0.10556 0.00002 0.04395 0.34001 0.24566 0.25750];
      m = [-10.12999 -3.97281 -8.56686 2.77786 0.61942 1.79518 -1.08819] - 1.2704;
      v2 = [5.79596 2.61369 5.17950 0.16735 0.64009 0.34023 1.26261];
    otherwise
      error('sv_mixture: components must be 7 or 10, not %g', components);
  end
end
