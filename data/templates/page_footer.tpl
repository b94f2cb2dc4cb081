<div class="footer">
<a href="../index.html">Reports Home</a>
</div>
