function names = built_modules()
  % The modules the build made, with their _mex suffix: CTest passes the
  % build's list of module words in TVP_MODULES, so that the tests walking
  % every module need no list of their own.
  words = getenv('TVP_MODULES');
  if isempty(words)
    error('built_modules:unset', ...
          'TVP_MODULES is not set: run the Octave tests through ctest (ctest -R octave.modules).');
  end
  names = strcat(strsplit(words, ','), '_mex');
end
