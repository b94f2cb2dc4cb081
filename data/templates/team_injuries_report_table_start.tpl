<table class="injuries">
<tr><th colspan="4">INJURIES</th></tr>
<tr><th>Player</th><th>Injury</th><th>Out for</th><th>DL status</th></tr>
