function [figure_handle, output, on_screen] = tvlag_open_figure(variable, default_file, width, height)
% TVLAG_OPEN_FIGURE  Opens a demo's figure: on screen where there is one.
%
%   [figure_handle, output, on_screen] = tvlag_open_figure(variable,
%   default_file, width, height) opens a figure width by height pixels
%   (height 900 when not given), visible where there is a display and
%   hidden otherwise (without a display, Octave draws it with gnuplot,
%   which needs none). output is the PNG file it is to be
%   saved in: the environment variable named variable, or default_file.
%   tvlag_save_figure saves it.
output = getenv(variable);
if isempty(output)
  output = default_file;
end
if exist('OCTAVE_VERSION', 'builtin')
  on_screen = have_window_system();
  if ~on_screen
    warning('off', 'Octave:gnuplot-graphics');
    graphics_toolkit('gnuplot');
  end
else
  on_screen = usejava('awt');
end
if nargin < 4
  height = 900;
end
visibility = {'off', 'on'};
figure_handle = figure('visible', visibility{1 + on_screen}, 'position', [0, 0, width, height]);
end
