# Prints every line of the given sources that defines something outside the namespace `expected` (or one inside
# it), as "file:line: in <namespace>: text". Forward declarations, preprocessor lines, comments and anonymous
# namespaces (file-local names) may stand anywhere; so may specialisations in std. Reads the sources as the
# repository's .clang-format writes them: a namespace opens with "namespace Name" and "{" on lines of their own and
# closes with "}  // namespace Name", or with a bare "}" after a body of one line.
function reset() {
    depth = 0
    pending = ""
    inComment = 0
}

function path(    i, p) {
    p = ""
    for (i = 1; i <= depth; i++)
        p = p (p == "" ? "" : "::") stack[i]
    return p
}

function allowed(p, i) {
    if (p == expected || index(p, expected "::") == 1 || p == "std" || index(p, "std::") == 1)
        return 1
    for (i = 1; i <= depth; i++)
        if (stack[i] == "")
            return 1
    return 0
}

FNR == 1 { reset() }

{
    line = $0
    sub(/\r$/, "", line)
    if (inComment) {
        if (index(line, "*/"))
            inComment = 0
        next
    }
    if (line ~ /^[ \t]*\/\*/ && !index(line, "*/")) {
        inComment = 1
        next
    }
    if (pending != "") {
        name = pending
        pending = ""
        if (line == "{") {
            stack[++depth] = (name == "-" ? "" : name)
            bodyLines[depth] = 0
            next
        }
    }
    if (line ~ /^namespace [A-Za-z_][A-Za-z0-9_:]*$/) {
        pending = substr(line, 11)
        next
    }
    if (line == "namespace") {
        pending = "-"
        next
    }
    if (depth > 0 && (line ~ /^}  \/\/ namespace/ || (line == "}" && bodyLines[depth] == 1))) {
        depth--
        next
    }
    if (line ~ /^[ \t]*$/ || line ~ /^[ \t]*(\/\/|#)/)
        next
    if (depth > 0)
        bodyLines[depth]++
    if (line ~ /^(class|struct|union) [A-Za-z_][A-Za-z0-9_]*;$/ || line ~ /^enum class [A-Za-z_][A-Za-z0-9_]* : [a-z0-9_ ]+;$/)
        next
    if (!allowed(path())) {
        where = path()
        printf "%s:%d: in %s: %s\n", FILENAME, FNR, (where == "" ? "the global namespace" : where), line
        # One line a file is enough to name it.
        nextfile
    }
}
