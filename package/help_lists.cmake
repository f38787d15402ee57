# The lists of modules that the package and the MATLAB folder carry, written
# from the help files alone: each help file's first line (%NAME  Summary.)
# and its usage lines (%   outputs = NAME(inputs)), so a module joins every
# list as soon as the build has its help file. Included by the packing
# scripts.

# tvp_help_summary(<file> <name-var> <summary-var>): the function name and
# the summary of a help text's first line, "%NAME  Summary." or
# "% NAME  Summary.", which follows the function line in a function file.
function(tvp_help_summary file name_var summary_var)
  file(STRINGS ${file} first REGEX "^%" LIMIT_COUNT 1)
  if(NOT first MATCHES "^% ?([A-Za-z][A-Za-z0-9_]*)  +(.+)$")
    message(FATAL_ERROR "${file}: the help text does not start with '%NAME  Summary.'")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" name)
  set(${name_var} ${name} PARENT_SCOPE)
  set(${summary_var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# tvp_help_usage(<file> <name> <outputs-var> <inputs-var> <required-var>):
# the outputs and inputs of a module's calling forms in its help text,
# "[a, b] = NAME(x, y)" or "a = NAME(x, y)" with the name in capitals,
# one or more to a line. Every input of the longest form is in
# <inputs-var>; those of the shortest, the ones a call cannot leave out,
# in <required-var>.
function(tvp_help_usage file name outputs_var inputs_var required_var)
  string(TOUPPER ${name} upper)
  set(form "(\\[[A-Za-z0-9_, ]+\\]|[A-Za-z_][A-Za-z0-9_]*) = ${upper}\\(([^)]*)\\)")
  file(STRINGS ${file} lines REGEX "^%.*= ${upper}\\(")
  set(forms "")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${form}" line_forms "${line}")
    list(APPEND forms ${line_forms})
  endforeach()
  if(NOT forms)
    message(FATAL_ERROR "${name}: its help file ${file} has no usage line '%   outputs = ${upper}(inputs)'")
  endif()
  set(outputs "")
  set(inputs "")
  set(required "")
  set(first TRUE)
  foreach(usage IN LISTS forms)
    string(REGEX MATCH "${form}" _ "${usage}")
    set(output_text "${CMAKE_MATCH_1}")
    set(input_text "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "[][]" "" output_text "${output_text}")
    string(REGEX REPLACE " *, *" ";" line_outputs "${output_text}")
    string(REGEX REPLACE " *, *" ";" line_inputs "${input_text}")
    list(TRANSFORM line_outputs STRIP)
    list(TRANSFORM line_inputs STRIP)
    list(LENGTH line_outputs output_count)
    list(LENGTH outputs known_outputs)
    if(output_count GREATER known_outputs)
      set(outputs ${line_outputs})
    endif()
    list(LENGTH line_inputs input_count)
    list(LENGTH inputs known_inputs)
    if(input_count GREATER known_inputs)
      set(inputs ${line_inputs})
    endif()
    list(LENGTH required known_required)
    if(first OR input_count LESS known_required)
      set(required ${line_inputs})
      set(first FALSE)
    endif()
  endforeach()
  set(${outputs_var} ${outputs} PARENT_SCOPE)
  set(${inputs_var} ${inputs} PARENT_SCOPE)
  set(${required_var} ${required} PARENT_SCOPE)
endfunction()

# tvp_help_argument_types(<file> <argument> <types-var>): the classes and
# shapes of an argument's line in the help's argument list, as the JSON
# array of a function signature ("real double column" gives
# ["double", "column"]).
function(tvp_help_argument_types file argument types_var)
  file(STRINGS ${file} described REGEX "^%     ${argument}  ")
  set(types "\"double\"")
  foreach(shape IN ITEMS scalar column)
    if(described MATCHES "double ${shape}")
      string(APPEND types ", \"${shape}\"")
    endif()
  endforeach()
  set(${types_var} "[${types}]" PARENT_SCOPE)
endfunction()

# tvp_help_demos(<file> <demos-var>): the %!demo blocks of a help file, as
# they stand.
function(tvp_help_demos file demos_var)
  file(READ ${file} text)
  # Semicolons of the code would split the list of blocks: they stand
  # aside while the blocks are found.
  string(REPLACE ";" "<semicolon>" text "${text}")
  set(demos "")
  string(REGEX MATCHALL "%!demo\n(%![^\n]*\n)*" blocks "${text}")
  foreach(block IN LISTS blocks)
    string(APPEND demos "\n${block}")
  endforeach()
  string(REPLACE "<semicolon>" ";" demos "${demos}")
  set(${demos_var} "${demos}" PARENT_SCOPE)
endfunction()

# tvp_write_octave_index(<file> <title> <help files...>): the package's
# INDEX, every module under one category, and the package overview.
function(tvp_write_octave_index file title)
  set(text "tvlag >> ${title}\nModules\n")
  foreach(help IN LISTS ARGN)
    tvp_help_summary(${help} name summary)
    string(APPEND text " ${name}\n")
  endforeach()
  string(APPEND text "Overview\n tvlag\n")
  file(WRITE ${file} "${text}")
endfunction()

# tvp_write_overview(<file> <title> <help files...>): tvlag.m for the Octave
# package, whose help lists the modules (help tvlag) and which carries every
# module's demos (demo tvlag).
function(tvp_write_overview file title)
  set(text "% ${title}\n%\n% Modules\n")
  set(demos "")
  foreach(help IN LISTS ARGN)
    tvp_help_summary(${help} name summary)
    string(APPEND text "%   ${name} - ${summary}\n")
    tvp_help_demos(${help} module_demos)
    string(APPEND demos "${module_demos}")
  endforeach()
  string(APPEND text "%\n% help <module> explains a module's arguments, results and errors;\n"
                     "% demo <module> and test <module> run its demos and tests;\n"
                     "% demo tvlag runs every module's demos.\n")
  file(WRITE ${file} "${text}${demos}")
endfunction()

# tvp_write_contents(<file> <title> <version and date> <help files and
# other .m files...>): MATLAB's Contents.m of a folder, which help <folder>
# and ver show: the modules (those with a usage line), the demos
# (*_demo.m) and the demos' helpers.
function(tvp_write_contents file title version_and_date)
  set(sections modules demos helpers)
  set(heading_modules "Modules")
  set(heading_demos "Demos")
  set(heading_helpers "Helpers of the demos")
  foreach(section IN LISTS sections)
    set(lines_${section} "")
  endforeach()
  foreach(source IN LISTS ARGN)
    tvp_help_summary(${source} name summary)
    string(TOUPPER ${name} upper)
    file(STRINGS ${source} usage REGEX "^%.*= ${upper}\\(" LIMIT_COUNT 1)
    if(usage AND name MATCHES "_mex$")
      set(section modules)
    elseif(name MATCHES "_demo$")
      set(section demos)
    else()
      set(section helpers)
    endif()
    string(APPEND lines_${section} "%   ${name} - ${summary}\n")
  endforeach()
  set(text "% ${title}\n% Version ${version_and_date}\n")
  foreach(section IN LISTS sections)
    if(lines_${section})
      string(APPEND text "%\n% ${heading_${section}}\n${lines_${section}}")
    endif()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# tvp_write_signatures(<file> <help files...>): functionSignatures.json,
# which MATLAB reads for tab completion and argument hints: each module's
# inputs and outputs by the names of its usage lines, the inputs' classes
# and shapes from its argument list.
function(tvp_write_signatures file)
  set(entries "")
  foreach(help IN LISTS ARGN)
    tvp_help_summary(${help} name summary)
    tvp_help_usage(${help} ${name} outputs inputs required)
    set(fields "")
    foreach(input IN LISTS inputs)
      list(FIND required ${input} at)
      if(at GREATER -1)
        set(kind required)
      else()
        set(kind ordered)
      endif()
      tvp_help_argument_types(${help} ${input} types)
      list(APPEND fields "      {\"name\": \"${input}\", \"kind\": \"${kind}\", \"type\": ${types}}")
    endforeach()
    list(JOIN fields ",\n" input_text)
    set(fields "")
    foreach(output IN LISTS outputs)
      list(APPEND fields "      {\"name\": \"${output}\", \"type\": \"double\"}")
    endforeach()
    list(JOIN fields ",\n" output_text)
    list(APPEND entries "  \"${name}\": {\n    \"inputs\": [\n${input_text}\n    ],\n    \"outputs\": [\n${output_text}\n    ]\n  }")
  endforeach()
  list(JOIN entries ",\n" entry_text)
  file(WRITE ${file} "{\n  \"_schemaVersion\": \"1.0.0\",\n${entry_text}\n}\n")
endfunction()
