function [x, tries, accepted] = tvlag_draw_stable(draw, stable, max_tries)
% TVLAG_DRAW_STABLE  Draws until a draw is stable, a bounded number of times.
%
%   [x, tries, accepted] = tvlag_draw_stable(draw, stable, max_tries) calls
%   x = draw() until stable(x) holds, at most max_tries times: tries is the
%   number of draws made, accepted whether the last one is stable. The
%   demos' samplers truncate their coefficient paths to stable ones this
%   way.
accepted = false;
for tries = 1:max_tries
  x = draw();
  if stable(x)
    accepted = true;
    return
  end
end
end
