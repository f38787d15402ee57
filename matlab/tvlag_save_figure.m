function tvlag_save_figure(figure_handle, output, on_screen)
% TVLAG_SAVE_FIGURE  Saves a demo's figure as a PNG and says where.
%
%   tvlag_save_figure(figure_handle, output, on_screen) prints the figure
%   into the PNG file output, closes it unless it is on screen, and prints
%   the file's name.
print(figure_handle, '-dpng', output);
if ~on_screen
  close(figure_handle);
end
fprintf('  figure: %s\n', output);
end
