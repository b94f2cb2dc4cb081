<p><b>Games</b><br>
