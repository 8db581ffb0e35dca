# bash completion for quillmark-cli

_quillmark_cli()
{
    local cur prev command i
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}

    local commands="make batch seq inspect check"
    command=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            make | batch | seq | inspect | check)
                command=${COMP_WORDS[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local code="--template --type --part --mag --height --bwa --margin"
    local output="--format --force --dpi --output-condition --plain-pdf"
    local files="--name --out --jobs --sync"

    # The value of the option before the cursor.
    case $prev in
        -t | --template)
            COMPREPLY=($(compgen -f -X '!*.[eE][pP][sS]' -- "$cur") $(compgen -d -- "$cur"))
            return
            ;;
        -o | --output)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --out)
            COMPREPLY=($(compgen -d -- "$cur"))
            return
            ;;
        -f | --format)
            # The formats the program knows, as its help lists them: "(eps, pdf)".
            local formats
            formats=$("${COMP_WORDS[0]}" make --help 2>/dev/null |
                sed -n 's/.*the format of every file (\([^)]*\)).*/\1/p' | tr -d ',')
            COMPREPLY=($(compgen -W "${formats:-eps}" -- "$cur"))
            return
            ;;
        -n | --name)
            COMPREPLY=($(compgen -W "{part1} {part2} {number} {name} {row}" -- "$cur"))
            return
            ;;
        --vary)
            COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            return
            ;;
        --type)
            COMPREPLY=($(compgen -W "parts one-value two-track" -- "$cur"))
            return
            ;;
        --light)
            COMPREPLY=($(compgen -W "red white" -- "$cur"))
            return
            ;;
        --aperture | --reflectance)
            return
            ;;
        -p | --part | --mag | --height | --bwa | --margin | --dpi | --output-condition | -j | --jobs | -s | --step)
            return
            ;;
    esac

    local options
    case $command in
        make) options="$code $output --output --help" ;;
        batch) options="$code $files $output --help" ;;
        seq) options="$code $files $output --step --vary --help" ;;
        inspect) options="--json --help" ;;
        check) options="$code --json --grade --light --aperture --reflectance --help" ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == batch ]]; then
        COMPREPLY=($(compgen -f -X '!*.[cC][sS][vV]' -- "$cur") $(compgen -d -- "$cur"))
    elif [[ $command == inspect || $command == check ]]; then
        COMPREPLY=($(compgen -f -X '!*.[eE][pP][sS]' -- "$cur") $(compgen -f -X '!*.[pP][dD][fF]' -- "$cur")
            $(compgen -d -- "$cur"))
    fi
}

complete -F _quillmark_cli quillmark-cli
