# A sound server of the desktop's kind, of our own: PulseAudio, or PipeWire with its PulseAudio service,
# in a private runtime folder, playing into a null sink named "askalot" whose monitor parec records. Sourced
# by the end-to-end scripts after x_session.sh (for fail and WORK); every process is ended by its own id.
#
#   start_sound_server pulseaudio|pipewire   sets XDG_RUNTIME_DIR (and a D-Bus of its own for PipeWire); a
#                                            server started again after a kill keeps the folder, so that
#                                            a client finds it where it found the first
#   kill_sound_server                        kills it as a crash would, and waits until it is gone
#   stop_sound_server                        ends the recording and the server
#   start_recording FILE / stop_recording    the monitor as 48000 Hz mono signed 16-bit

SOUND_SERVER=""
SOUND_SERVER_PIDS=()
RECORDER_PID=""

start_sound_server() {
    SOUND_SERVER="$1"
    if [ -z "${SOUND_RUNTIME_DIR:-}" ]; then
        # In /tmp: the sockets' paths must stay short.
        SOUND_RUNTIME_DIR="$(mktemp -d /tmp/askalot-sound.XXXXXX)"
        chmod 700 "$SOUND_RUNTIME_DIR"
    fi
    # A killed server's sockets, which the waits below would take for the new one's.
    rm -f "$SOUND_RUNTIME_DIR/bus" "$SOUND_RUNTIME_DIR/pipewire-0" "$SOUND_RUNTIME_DIR/pulse/native"
    export XDG_RUNTIME_DIR="$SOUND_RUNTIME_DIR"
    # The servers' settings and remembered streams stay in the folder too, apart from other runs'.
    export XDG_CONFIG_HOME="$SOUND_RUNTIME_DIR/config" XDG_STATE_HOME="$SOUND_RUNTIME_DIR/state"
    case "$SOUND_SERVER" in
        pulseaudio)
            # -n: no default modules, so nothing suspends the idle sink.
            pulseaudio --daemonize=no --exit-idle-time=-1 -n \
                --load="module-null-sink sink_name=askalot rate=48000 channels=1" \
                --load="module-native-protocol-unix" >"$WORK/pulseaudio.log" 2>&1 &
            SOUND_SERVER_PIDS=($!)
            ;;
        pipewire)
            # WirePlumber, which links streams to sinks, wants a session bus.
            dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile \
                >"$WORK/dbus.log" 2>&1 &
            SOUND_SERVER_PIDS=($!)
            export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
            wait_for_file "$XDG_RUNTIME_DIR/bus" "the session bus"
            pipewire >"$WORK/pipewire.log" 2>&1 &
            SOUND_SERVER_PIDS+=($!)
            wait_for_file "$XDG_RUNTIME_DIR/pipewire-0" "pipewire"
            wireplumber >"$WORK/wireplumber.log" 2>&1 &
            SOUND_SERVER_PIDS+=($!)
            # The PulseAudio service's folder made beforehand: it gives up when the folder appears between its
            # look and its mkdir, as when a waiting pactl below makes it first.
            mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
            pipewire-pulse >"$WORK/pipewire-pulse.log" 2>&1 &
            SOUND_SERVER_PIDS+=($!)
            ;;
        *) fail "no sound server $SOUND_SERVER" ;;
    esac
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || fail "$SOUND_SERVER did not start"
    if [ "$SOUND_SERVER" = pipewire ]; then
        pactl load-module module-null-sink sink_name=askalot rate=48000 channels=1 >/dev/null
        # The session manager makes the new sink the default once it has seen it.
        for _ in $(seq 100); do
            pactl set-default-sink askalot 2>/dev/null && [ "$(pactl get-default-sink)" = askalot ] && break
            sleep 0.1
        done
        [ "$(pactl get-default-sink)" = askalot ] || fail "pipewire: the null sink is not the default"
    fi
    echo "$SOUND_SERVER: $(pactl info | sed -n 's/^Server Name: //p')"
}

wait_for_file() {  # PATH WHAT
    for _ in $(seq 300); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    fail "$2 did not start"
}

start_recording() {  # FILE
    parec -d askalot.monitor --format=s16le --rate=48000 --channels=1 >"$1" 2>"$WORK/parec.log" &
    RECORDER_PID=$!
    # parec records from when its stream is up; a sound before that would be missed.
    for _ in $(seq 50); do
        pactl list short source-outputs 2>/dev/null | grep -q . && return 0
        sleep 0.1
    done
    fail "parec did not start: $(cat "$WORK/parec.log")"
}

stop_recording() {
    [ -n "$RECORDER_PID" ] || return 0
    kill "$RECORDER_PID" 2>/dev/null
    wait "$RECORDER_PID" 2>/dev/null || true
    RECORDER_PID=""
    return 0
}

kill_sound_server() {
    stop_recording
    local pid
    for pid in "${SOUND_SERVER_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    for pid in "${SOUND_SERVER_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    SOUND_SERVER_PIDS=()
    return 0
}

stop_sound_server() {
    stop_recording
    local pid
    for pid in "${SOUND_SERVER_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${SOUND_SERVER_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    SOUND_SERVER_PIDS=()
    [ -n "${SOUND_RUNTIME_DIR:-}" ] && rm -rf "$SOUND_RUNTIME_DIR"
    SOUND_RUNTIME_DIR=""
    return 0
}
