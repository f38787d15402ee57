function [h, s] = sv_draw_interpreted(E, h, W, h0, V0, U, Z, offset, components)
  % The draw of sv_draw_mex in vectorised interpreted Octave, as its
  % definition reads: the residuals E (n x T) have variances exp(h); the
  % indicators first, given the current h (sv_indicators_interpreted),
  % then the path given them (sv_path_interpreted). offset defaults to
  % 0.001, components to 10; [] takes the default.
  if nargin < 8 || isempty(offset)
    offset = 0.001;
  end
  if nargin < 9 || isempty(components)
    components = 10;
  end
  s = sv_indicators_interpreted(E, h, U, offset, components);
  h = sv_path_interpreted(E, s, W, h0, V0, Z, offset, components);
end
