#!/usr/bin/env bash
# Band energies of a recorded stereo 48 kHz raw file: speech band (100 Hz - 7.5 kHz) against the band
# above 8.5 kHz where resampling images of 16 kHz speech land. Prints RMS of each and their ratio in dB.
set -euo pipefail
raw=$1
wav=$(mktemp --suffix=.wav)
sox -t raw -r 48000 -e signed -b 16 -c 2 "$raw" "$wav" remix 1
low=$(sox "$wav" -n sinc 100-7500 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
high=$(sox "$wav" -n sinc 8500 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
python3 -c "import math; l=$low; h=$high; print(f'speech RMS {l:.6f}  above-8.5kHz RMS {h:.8f}  ratio {20*math.log10(l/max(h,1e-12)):.1f} dB')"
sox "$wav" -n spectrogram -o "${2:-/dev/null}" -x 1200 -y 400 -z 100 2>/dev/null || true
rm -f "$wav"
