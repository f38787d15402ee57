function kb = resident_kb()
  % The process's resident memory in kB, from VmRSS in /proc/self/status.
  tokens = regexp(fileread('/proc/self/status'), 'VmRSS:\s*(\d+)', 'tokens', 'once');
  kb = str2double(tokens{1});
end
