function [x, tries, accepted] = tvlag_draw_stable(draw, stable, max_tries, fallback)
% TVLAG_DRAW_STABLE  Draws until a draw is stable, a bounded number of times.
%
%   [x, tries, accepted] = tvlag_draw_stable(draw, stable, max_tries,
%   fallback) calls x = draw() until stable(x) holds, at most max_tries
%   times, and returns x = fallback when no draw is stable: tries is the
%   number of draws made, accepted whether one was stable. The demos'
%   samplers truncate their coefficient paths to stable ones this way.
for tries = 1:max_tries
  x = draw();
  if stable(x)
    accepted = true;
    return
  end
end
x = fallback;
accepted = false;
end
